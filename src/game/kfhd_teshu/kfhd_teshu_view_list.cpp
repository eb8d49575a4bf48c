// KFHDSpecialView, the offer grid: two columns of KFHDGiftItemRender over the shown tab's rows,
// and the render itself.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui_child.h"

namespace {

// Two cells share a row, so a list of five offers takes three rows, the last half filled.
constexpr int kGridColumns = 2;
// CreateGrid writes this height over the one in the item's layout record.
constexpr float kGridRowHeight = 120;
constexpr float kGridFontSize = 18;
constexpr int kGridZ = 10;

// Null while the controller or its model is absent; the callers test it each time rather than
// keeping the pointer.
KFHDSpecialData* GridModel() { return KFHDSpecialCtrl::Instance ? KFHDSpecialCtrl::Instance->data.get() : nullptr; }

std::string GridText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

template <class... A>
std::string GridFormat(std::string_view group, std::string_view key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(group, key, args...) : std::string();
}

// The cast turns a missing node, or one that is not a RichText, into a no-op, so callers pass
// their lookups unchecked.
void SetGridRich(Node* node, const std::string& text, bool centre = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kGridFontSize);
  if (centre) XUI::RichTextSetCenter(rich);
}

// Currency 0 and 1 is shown by one icon, every other by the second.
std::string CurrencyIcon(int32_t type) { return ResPath::GetFCommon(type == 0 || type == 1 ? "money_1" : "money_3"); }

}  // namespace

// ---- KFHDGiftItemRender

KFHDGiftItemRender::KFHDGiftItemRender() = default;
KFHDGiftItemRender::~KFHDGiftItemRender() = default;

// Builds the award cell and hooks up the buy button; the offer itself is drawn later by OnFlush,
// which therefore tolerates a missing cell_. The cell is centred in its placeholder. With the
// fallback rectangle, which is exactly one cell in size, both offsets are 0 and the cell lands at
// (12, 16).
void KFHDGiftItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto at = ph_list.find("ph_gift_item");
  const Rect r = at != ph_list.end() ? at->second : Rect(12, 16, BaseCell::kSize, BaseCell::kSize);
  // OnFlush hands the cell AwardData values, so their type is registered before the cell is made.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(true);
  cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
  cell_->AddTo(view, 5);
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_limit_buy"), [this] { OnClickBuy(); }, true);
}

// Redraws the render for its current data_. The shown tab decides which type data_ is read as, and
// all three tabs end in one table row plus a bought count, so the drawing below does not depend on
// the tab.
void KFHDGiftItemRender::OnFlush() {
  const KFHDSpecialData* m = GridModel();
  // Kept for OnClickBuy, so that a click is read by the tab this render was drawn for even if the
  // model's shown tab has changed since.
  drawn_tab_ = m ? m->GetCurShowIndex() : 0;
  // The table row and the count bought, by the tab the grid was filled for.
  const KFHDOfferRow* row = nullptr;
  int32_t count = 0;
  if (m && drawn_tab_ == TabIndex::kfhd_special_limit_shop) {
    if (const auto* shop = data_.AsObject<KFHDSpecialData::ShopRow>()) {
      row = &shop->row;
      count = shop->count;
    }
  } else if (m) {
    // These tabs' records carry just an index and a count; prices, item and limit are looked up in
    // the tab's table, and that lookup may find nothing.
    if (const auto* rec = data_.AsObject<KFHDShopRecord>()) {
      row = drawn_tab_ == TabIndex::kfhd_special_limit_gift ? m->GetOneLimitShopCfgByIndex(rec->index)
                                                            : m->GetOneDiscountMoneyCfgByIndex(rec->index);
      count = rec->count;
    }
  }
  // A record whose row the table lacks draws nothing; its place in the grid stays.
  if (Layout* view = GetView())
    for (const auto& child : view->getChildren())
      if (child) child->setVisible(row != nullptr);
  // The cell is cleared as well as hidden, so it does not keep the previous offer's item.
  if (!row) {
    if (cell_) cell_->ClearData();
    return;
  }

  // The row's item may expand to several awards or none; the first alone is drawn, and with none
  // both the cell and the name are emptied.
  const std::vector<CommonFunc::AwardData> item = CommonFunc::ChangeDataListByParam(row->item);
  if (cell_) {
    if (item.empty()) cell_->ClearData();
    else cell_->SetData(item.front());
  }
  // The name in the item's colour, after the cell has drawn.
  if (auto* name = XUI::Child<Label>(node_t_list, "lbl_item_name")) {
    const ItemConfigRecord* cfg = item.empty() ? nullptr : ItemData::Config(item.front().id);
    name->setString(cfg ? cfg->name : std::string());
    if (cfg) {
      const C3b c = Str2C3b(cfg->color);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    }
  }

  // An old price of -1 marks an offer with no earlier price: the NotSell text replaces the number
  // and the currency icon is hidden.
  const bool not_sold_before = row->oldPrice == -1;
  SetGridRich(XUI::Child<Node>(node_t_list, "rich_old_price"),
              GridFormat("MergeServer", "OldPrice",
                         not_sold_before ? GridText("OperateActivity", "NotSell") : std::to_string(row->oldPrice)));
  if (auto* icon = XUI::Child<ImageView>(node_t_list, "img_old_money")) {
    icon->loadTexture(CurrencyIcon(row->type));
    // Set after the pass over the children above, which turns each direct child on and would
    // otherwise undo it.
    icon->setVisible(!not_sold_before);
  }
  SetGridRich(XUI::Child<Node>(node_t_list, "rich_new_price"), GridFormat("MergeServer", "NewPrice", row->price));
  if (auto* icon = XUI::Child<ImageView>(node_t_list, "img_new_money")) icon->loadTexture(CurrencyIcon(row->type));

  if (Node* left = XUI::Child<Node>(node_t_list, "rich_left_count")) {
    left->setVisible(row->limitCount.has_value());
    if (row->limitCount) {
      // With a limit of 5 and 3 bought, n is 2 and levelCount shows it. At 5 or more bought, n is
      // 0 or below and levelCount0 is shown, so no negative number appears.
      const int32_t n = *row->limitCount - count;
      SetGridRich(left, n > 0 ? GridFormat("MergeServer", "levelCount", n) : GridText("MergeServer", "levelCount0"), true);
    }
  }
  SetGridRich(XUI::Child<Node>(node_t_list, "rich_vip_req"), GridFormat("MergeServer", "vipReq", row->vipLevel));
  // A discount of 3 loads "first_charge03"; a row without one falls back to "first_charge01".
  if (auto* flag = XUI::Child<ImageView>(node_t_list, "img_discount"))
    flag->loadTexture(ResPath::GetCharge("first_charge0" + std::to_string(row->discount.value_or(1))));
}

// Sends the request of the tab last drawn. The gift and discount tabs send the render's own index,
// so sorting or filtering their rows in FillGrid would change what is requested; the limit shop
// sends the index stored in its table row and does not depend on position.
void KFHDGiftItemRender::OnClickBuy() {
  if (drawn_tab_ == TabIndex::kfhd_special_limit_gift) {
    if (data_.AsObject<KFHDShopRecord>()) KFHDSpecialCtrl::CSOpenServerActivityOperator(GetIndex());
  } else if (drawn_tab_ == TabIndex::kfhd_special_discount_money) {
    if (data_.AsObject<KFHDShopRecord>()) KFHDSpecialCtrl::CSDiscountMoneyOperator(GetIndex());
  } else if (drawn_tab_ == TabIndex::kfhd_special_limit_shop) {
    if (const auto* shop = data_.AsObject<KFHDSpecialData::ShopRow>()) KFHDSpecialCtrl::CSReqLimitBuyShop(shop->row.index);
  }
}

// ---- the grid

void KFHDSpecialView::CreateGrid() {
  // With no tab shown yet, the discount tab's page is tried, then the whole layout. Once grid_
  // exists later calls change nothing, so all tabs use the one grid on the parent found first.
  Node* page = GetPageNode(show_index > 0 ? show_index : TabIndex::kfhd_special_discount_money);
  if (!page) page = GetWidget("layout_kfhd_special");
  if (grid_ || !page) return;
  const Rect r = PlaceholderRect("ph_gift_grid", Rect(10, 10, 900, 430));
  std::optional<LayoutRecord> item = ListItemRecord("ph_kfhd_gift_render");
  if (item) item->h = kGridRowHeight;
  grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kGridColumns,
                             [] { return std::make_unique<KFHDGiftItemRender>(); }, item ? &*item : nullptr);
  grid_->SetJumpDirection(ListView::Keep);
  grid_->AddTo(page, kGridZ);
}

// Puts one tab's offers into the grid. The model's shown tab is set before the data goes in,
// because OnFlush reads it to choose the type of data_; with the old tab still set, the rows would
// be read as the wrong type or looked up in the wrong table.
void KFHDSpecialView::FillGrid(int tab) {
  KFHDSpecialData* m = GridModel();
  if (!m) return;
  m->SetCurShowIndex(tab);
  CreateGrid();
  if (!grid_) return;
  std::vector<ViewValue> rows;
  if (tab == TabIndex::kfhd_special_limit_shop) {
    for (const KFHDSpecialData::ShopRow& r : m->GetLimitBuyShopList()) rows.push_back(ViewValue::Object(r));
  } else {
    // Every tab other than the limit shop and limit gift takes the discount list, the same split
    // as in OnFlush.
    const std::vector<KFHDShopRecord>& list =
        tab == TabIndex::kfhd_special_limit_gift ? m->GetLimitShopList() : m->GetDiscountMoneyList();
    for (const KFHDShopRecord& r : list) rows.push_back(ViewValue::Object(r));
  }
  grid_->SetDataList(std::move(rows));
  // A refresh of the same tab keeps the player's scroll position; only a change of tab returns to
  // the top.
  if (tab != filled_tab_) grid_->JumpToTop();
  filled_tab_ = tab;
}
