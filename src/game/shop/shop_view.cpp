#include "game/shop/shop_view.h"

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"

ShopView::ShopView() : XuiBaseView(ViewName::Shop) {
  is_modal = true;
  config_tab = {{kLayout, 1, {0}}};
}

ShopView::~ShopView() { DeleteMe(); }

void ShopView::setOutLine(Label* label, bool is_outline, bool is_dark) {
  if (!label) return;
  if (!is_outline) {
    label->disableEffects();
    return;
  }
  label->enableOutline(is_dark ? Color4B{0, 0, 0, 255} : Color4B{80, 50, 20, 255}, 1);
}

void ShopView::LoadCallBack(int, int) { DrawItem(); }

void ShopView::OnFlush(const XuiFlushParam& param, int) {
  for (const auto& [key, value] : param)
    // A value without a number reads 0: no item is sought.
    if (key == "find_item") find_item_id_ = value.IsTable() ? static_cast<int>(value["item_id"].AsInt()) : 0;
  DrawItem();
}

void ShopView::DrawItem() {
  const ItemConfigRecord* cfg = find_item_id_ > 0 ? ItemData::Config(find_item_id_) : nullptr;
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) l->setString(cfg ? cfg->name : "");
}
