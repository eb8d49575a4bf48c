#pragma once
// BossTips2View: the boss tips window (view name "BossTips2"), opened by TipsCtrl::OpenBossTips2
// after the player leaves a cross-server demon-boss scene or when that panel's data arrives. It
// opens with its frame and title only: what it lists comes with the demon-boss feature.
#include "game/common/xui_base_view.h"

class BossTips2View : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  BossTips2View();
  ~BossTips2View() override;
};
