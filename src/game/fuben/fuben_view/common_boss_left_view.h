#pragma once
// CommonBossLeftView: the side panel of the world-boss scenes (damage ranking, own damage, reward preview).
// It stays at the windows' own z-order.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CommonBossLeftView : public XuiBaseView {
 public:
  CommonBossLeftView();
  ~CommonBossLeftView() override;
};
