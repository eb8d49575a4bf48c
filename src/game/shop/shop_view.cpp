/*
 * Draws the mall window: a name line for a sought item, the list of mall offers and a notice when
 * there are none. LoadCallBack builds the list once from the layout's placeholder, and OnFlush
 * stores the item id of a "find_item" entry; both then run DrawItem and DrawList, which read
 * find_item_id_ and ShopData afresh. DrawList hands each row to the list as a ViewValue, and a
 * ShopItemRender reads it back as a ShopCfgRow to draw it and, on a click, to ask ShopCtrl for the
 * purchase.
 */
#include "game/shop/shop_view.h"

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kListZ = 10;

// Null for a name the layout lacks; a dynamic_cast of null is null too, so the callers that cast
// need just one check.
Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

// The goods' name in the item's colour with the shop's outline; the bare id for an item the
// table does not know.
void ShowGoodsName(Label* label, int item_id) {
  if (!label) return;
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  label->setString(cfg ? cfg->name : std::to_string(item_id));
  if (cfg) {
    const C3b c = Str2C3b(cfg->color);
    label->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  ShopView::setOutLine(label, true, true);
}

}  // namespace

// ---- an offer

void ShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(Child(*this, "btn_buy"), [this] { OnClickBuy(); });
}

// The first entry of prices gives both icon and amount. With prices empty, the amount falls back
// to row->price and the icon stays as it was.
void ShopItemRender::OnFlush() {
  const auto* row = data_.AsObject<ShopCfgRow>();
  if (!row) return;
  ShowGoodsName(dynamic_cast<Label*>(Child(*this, "lbl_goods_name")), row->item);
  const ShopPrice* price = row->prices.empty() ? nullptr : &row->prices.front();
  if (auto* img = dynamic_cast<ImageView*>(Child(*this, "img_money")); img && price) {
    // The size is put back after the load, so the icon keeps its layout size whatever the size of
    // the texture.
    const Size keep = img->getContentSize();
    img->loadTexture(ShopData::GetMoneyTypeIcon(price->type));
    img->setContentSize(keep);
  }
  if (auto* l = dynamic_cast<Label*>(Child(*this, "lbl_price")))
    l->setString(std::to_string(price ? price->price : row->price));
}

// The row is read at the click, not captured when the button is wired, so the purchase is for the
// offer the cell holds now.
void ShopItemRender::OnClickBuy() {
  const auto* row = data_.AsObject<ShopCfgRow>();
  if (!row) return;
  ShopCtrl::BuyItemFromStore(row->id, 1, row->item);
}

// ---- the window

ShopView::ShopView() : XuiBaseView(ViewName::Shop) {
  is_modal = true;
  // LoadCallBack looks up the same layout name and number 1 again to find the item template.
  config_tab = {{kLayout, 1, {0}}};
}

// DeleteMe is called here because in the base destructor virtual calls no longer reach this
// class's overrides and list_ is already destroyed.
ShopView::~ShopView() { DeleteMe(); }

void ShopView::setOutLine(Label* label, bool is_outline, bool is_dark) {
  if (!label) return;
  if (!is_outline) {
    label->disableEffects();
    return;
  }
  label->enableOutline(is_dark ? Color4B{0, 0, 0, 255} : Color4B{80, 50, 20, 255}, 1);
}

void ShopView::LoadCallBack(int, int) {
  // The offer row of the layout is the list's item template, not a row of its own.
  if (Node* tpl = GetWidget("ph_shop_item")) tpl->setVisible(false);
  // A list that already exists is kept; ReleaseCallBack drops it, so the next load builds a new
  // one.
  if (!list_) {
    auto ph = ph_list.find("ph_shop_list");
    Node* page = GetWidget("layout_shop");
    const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
    const LayoutRecord* record = table ? table->Get(1) : nullptr;
    const LayoutRecord* item = record ? FindLayoutRecord(*record, "ph_shop_item") : nullptr;
    if (ph == ph_list.end() || !page) {
      ErrorLog("[ShopView] the layout lacks its offer list");
    } else {
      const Rect r = ph->second;
      list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               [] { return std::make_unique<ShopItemRender>(); }, item);
      list_->AddTo(page, kListZ);
    }
  }
  DrawItem();
  DrawList();
}

// A flush without "find_item" keeps the item sought before, yet still redraws the name and the
// list.
void ShopView::OnFlush(const XuiFlushParam& param, int) {
  for (const auto& [key, value] : param)
    // A value without a number reads 0: no item is sought.
    if (key == "find_item") find_item_id_ = value.IsTable() ? static_cast<int>(value["item_id"].AsInt()) : 0;
  DrawItem();
  DrawList();
}

void ShopView::ReleaseCallBack() { list_.reset(); }

void ShopView::DrawItem() {
  auto* l = dynamic_cast<Label*>(GetWidget("lbl_item_name"));
  if (!l) return;
  if (find_item_id_ > 0 && ItemData::Config(find_item_id_)) {
    ShowGoodsName(l, find_item_id_);
  } else {
    l->setString("");
  }
}

// Two passes keep the mall's order within each group: with items 5, 7, 5 and 7 sought, the rows
// come out as 7, 5, 5. With id 0 the order does not change.
void ShopView::DrawList() {
  std::vector<ViewValue> rows;
  if (ShopData::Instance) {
    // The sought item's offers first, the others in the mall's order.
    const std::vector<ShopCfgRow>& offers = ShopData::Instance->GetShopCfg(ShopData::kMallShop);
    for (const ShopCfgRow& r : offers)
      if (r.item == find_item_id_) rows.push_back(ViewValue::Object(r));
    for (const ShopCfgRow& r : offers)
      if (r.item != find_item_id_) rows.push_back(ViewValue::Object(r));
  }
  // This must come before the move below, which gives the rows away. Without ShopData the rows are
  // empty as well, so the notice shows.
  if (Node* empty = GetWidget("lbl_shop_empty")) empty->setVisible(rows.empty());
  if (list_) list_->SetDataList(std::move(rows));
}
