#include "game/fuben/fuben_view/fuben_get_times_reward_view.h"

#include "game/common/view_def.h"

FubenGetTimesRewardView::FubenGetTimesRewardView() : XuiBaseView(ViewName::FubenGetTimesRewardView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{"fuben_left_ui_cfg", 11, {0}}};
  def_index = 1;
  is_modal = true;
  is_any_click_close = true;
}

FubenGetTimesRewardView::~FubenGetTimesRewardView() { DeleteMe(); }

void FubenGetTimesRewardView::SetRewardData(std::optional<int> op_index, std::optional<std::vector<AwardEntry>> awards,
                                            int price) {
  if (!op_index || !awards) return;
  op_index_ = *op_index;
  awards_ = std::move(*awards);
  price_ = price;
}
