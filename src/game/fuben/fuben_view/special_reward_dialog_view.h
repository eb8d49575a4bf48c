#pragma once
// SpecialRewardDialogView: the reward choice at the end of the element-transformation dungeon.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class SpecialRewardDialogView : public XuiBaseView {
 public:
  SpecialRewardDialogView();
  ~SpecialRewardDialogView() override;
};
