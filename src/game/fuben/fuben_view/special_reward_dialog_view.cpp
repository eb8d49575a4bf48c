#include "game/fuben/fuben_view/special_reward_dialog_view.h"

#include "game/common/view_def.h"

SpecialRewardDialogView::SpecialRewardDialogView() : XuiBaseView(ViewName::SpecialRewardDialogView) {
  texture_path_list = {"res/xui/f_npc_dialog.png", "res/xui/title.png"};
  config_tab = {{"npc_dialog_2_ui_cfg", 2, {0}}};
  is_modal = true;
}

SpecialRewardDialogView::~SpecialRewardDialogView() { DeleteMe(); }
