#pragma once
// CrossBossLeftView: the side panel of the cross-server boss scenes.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CrossBossLeftView : public XuiBaseView {
 public:
  CrossBossLeftView();
  ~CrossBossLeftView() override;
};
