#include "game/military/military_least_views.h"

#include "game/common/view_def.h"

MilitaryView::MilitaryView() : XuiBaseView(ViewName::Military) {
  is_modal = true;
  texture_path_list = {military_view::kAtlas};
  config_tab = {{military_view::kLayout, 1, {0}}};
}
MilitaryView::~MilitaryView() { DeleteMe(); }

void MilitaryView::Flush(int index, const std::string& key, const ViewValue& value) {
  ++flushes_[index];
  XuiBaseView::Flush(index, key, value);
}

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
