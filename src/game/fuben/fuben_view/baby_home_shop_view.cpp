#include "game/fuben/fuben_view/baby_home_shop_view.h"

#include "game/common/view_def.h"

BabyHomeShopView::BabyHomeShopView() : XuiBaseView(ViewName::BabyHomeShopView) {
  texture_path_list = {"res/xui/title.png"};
  config_tab = {{"fuben_world_boss_rank", 5, {0}}};
  def_index = 1;
  is_any_click_close = true;
}

BabyHomeShopView::~BabyHomeShopView() { DeleteMe(); }
