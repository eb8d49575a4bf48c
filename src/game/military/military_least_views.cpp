/*
 * Sets up the rank shop as a modal window with one atlas and one layout row, and counts each flush
 * request before handing it to the base class.
 */
#include "game/military/military_least_views.h"

#include "game/common/view_def.h"

MilitaryRankShopView::MilitaryRankShopView() : XuiBaseView(ViewName::MilitaryRankShop) {
  is_modal = true;
  texture_path_list = {military_view::kAtlas};
  config_tab = {{military_view::kLayout, 2, {0}}};
}
MilitaryRankShopView::~MilitaryRankShopView() { DeleteMe(); }

void MilitaryRankShopView::Flush(int index, const std::string& key, const ViewValue& value) {
  ++flushes_;
  XuiBaseView::Flush(index, key, value);
}
