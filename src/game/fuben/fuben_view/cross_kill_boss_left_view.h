#pragma once
// CrossKillBossLeftView: the side panel of the cross-server demon-boss scenes (damage and star rankings).
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CrossKillBossLeftView : public XuiBaseView {
 public:
  CrossKillBossLeftView();
  ~CrossKillBossLeftView() override;
};
