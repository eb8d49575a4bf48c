#include "game/fuben/fuben_view/baby_home_feed_view.h"

#include "game/common/view_def.h"

BabyHomeFeedView::BabyHomeFeedView() : XuiBaseView(ViewName::BabyHomeFeedView) {
  config_tab = {{"fuben_world_boss_rank", 6, {0}}};
  def_index = 1;
  can_penetrate = true;
}

BabyHomeFeedView::~BabyHomeFeedView() { DeleteMe(); }
