#include "game/fuben/fuben_view/common_award_rank_view.h"

#include "game/common/view_def.h"

CommonAwardRankView::CommonAwardRankView() : XuiBaseView(ViewName::CommonAwardRankView) {
  texture_path_list = {"res/xui/f_rankinglist.png", "res/xui/title.png"};
  config_tab = {{"fuben_world_boss_rank", 1, {TabIndex::common_rank_1}},
                {"fuben_world_boss_rank", 2, {TabIndex::common_rank_2}},
                {"fuben_world_boss_rank", 3, {TabIndex::common_config_3}}};
  def_index = TabIndex::common_rank_1;
  is_any_click_close = true;
}

CommonAwardRankView::~CommonAwardRankView() { DeleteMe(); }
