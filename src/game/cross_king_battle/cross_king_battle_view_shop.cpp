// The arena window's score shop tab: the two-column grid of the arena shop's rows, the chosen
// row's goods, limit line, unit price and holding, the quantity within what can be bought, and the
// purchase through the store; and the row render.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/shop/shop_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "base/log.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Keeps one chosen shop row with a quantity and an upper limit, and draws the detail pane from
// them. A selection in the grid passes through SetSelectCallBack to SelectShopRow, which stores
// the row, works out the limit from money and remaining purchases and sets the quantity to 1 or 0.
// The plus and minus buttons move the quantity within that limit, and the buy button hands it to
// the store. FlushKingShopView refreshes the detail first and then refills the grid, which finds
// its highlight again by row id. A purchase changes no count or money here; new values are read at
// the next flush or selection.
constexpr const char* kShopLayoutRoot = "layout_shop";
constexpr float kShopFont = 18;
constexpr float kHalf = 0.5f;
constexpr int kShopGridZ = 10;
const Color4B kNameOutline{0, 0, 0, 255};

// The three setters skip a null node or one of another type, so callers need not check what
// GetWidget returns.
void SetRich(Node* node, const std::string& text, float size = kShopFont) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size);
}
void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}
void SetImage(Node* node, const std::string& path) {
  if (auto* image = dynamic_cast<ImageView*>(node)) image->loadTexture(path);
}
// The item's name in its quality colour; an item without a config leaves the label as it is.
bool ShowItemName(Node* node, int item_id, bool outlined) {
  // Returns whether the name was written. Ids of 0 or below are not looked up at all.
  auto* label = dynamic_cast<Label*>(node);
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (!label || !cfg) return false;
  label->setString(cfg->name);
  if (ItemData::Instance) {
    const C3b c = ItemData::Instance->GetItemColor(item_id);
    label->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (outlined) label->enableOutline(kNameOutline);
  return true;
}

// The tab sells at the first price only. The pointer leads into the row, so it must not outlive
// it.
const ShopPrice* FirstPrice(const ShopCfgRow& row) { return row.prices.empty() ? nullptr : &row.prices.front(); }
// The cell shows how many pieces one purchase gives. The last value follows the first price's bind
// flag and is 0 for a row without prices.
AwardItemCell GoodsOf(const ShopCfgRow& row) {
  const ShopPrice* price = FirstPrice(row);
  return AwardItemCell{row.item, row.buyOnceCount, price && price->bind ? 1 : 0};
}
// Counts are kept by shop row id, not by item, so two rows selling the same item are counted
// apart. A missing or negative count reads as 0.
int Bought(const ShopCfgRow& row) {
  if (!ShopData::Instance) return 0;
  const auto& counts = ShopData::Instance->GetBuyCountData();
  auto it = counts.find(row.id);
  return it != counts.end() && it->second > 0 ? it->second : 0;
}
// Never below zero: a limit of 5 with 7 bought gives 0. A row without a limit also gives 0, so
// check Limited before relying on this, as SelectShopRow does.
int Remaining(const ShopCfgRow& row) { return std::max(0, row.singleBuyLimit.value_or(0) - Bought(row)); }
// An absent limit and a limit of 0 both mean that the row may be bought without a cap.
bool Limited(const ShopCfgRow& row) { return row.singleBuyLimit.value_or(0) > 0; }

// A cell that tells its row each time it has drawn.
class ShopGoodsCell : public BaseCell {
 public:
  explicit ShopGoodsCell(std::function<void()> drawn) : drawn_(std::move(drawn)) {}

 protected:
  void FlushCallBack() override {
    if (drawn_) drawn_();
  }

 private:
  std::function<void()> drawn_;
};

}  // namespace

// ---------------------------------------------------------------------------------- the row

CrossKingBattleShopItemRender::CrossKingBattleShopItemRender() = default;
CrossKingBattleShopItemRender::~CrossKingBattleShopItemRender() = default;

Node* CrossKingBattleShopItemRender::GetWidget(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void CrossKingBattleShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto ph = ph_list.find("ph_shop_item");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 15, BaseCell::kSize, BaseCell::kSize);
  // Centres a cell-sized holder in the placeholder: if the place is 20 wider than the cell, the
  // holder moves 10 to the right.
  Node* holder = v->addChild(XUI::CreateLayout(at.origin.x + (at.size.width - BaseCell::kSize) / 2,
                                               at.origin.y + (at.size.height - BaseCell::kSize) / 2, BaseCell::kSize,
                                               BaseCell::kSize),
                             1);
  // The name is written from the cell's callback rather than in OnFlush, so it is set again after
  // each drawing of the cell. The callback may capture this because the render owns the cell.
  cell_ = std::make_unique<ShopGoodsCell>([this] { ShowName(); });
  cell_->AddTo(holder);
  cell_->SetIsShowTips(false);
  cell_->Flush();
  for (const char* name : {"img_money_limit", "img_money_normal"})
    if (Node* money = GetWidget(name)) money->setScale(kHalf);
  if (Node* select = GetWidget("img_select")) select->setVisible(false);
}

void CrossKingBattleShopItemRender::ShowName() {
  if (const ShopCfgRow* row = data_.AsObject<ShopCfgRow>()) ShowItemName(GetWidget("lbl_item_name"), row->item, true);
}

// A row has two sub-layouts, one for limited goods and one for normal goods. Both visibilities are
// set on every flush, but only the visible layout is filled.
void CrossKingBattleShopItemRender::OnFlush() {
  const ShopCfgRow* row = data_.AsObject<ShopCfgRow>();
  if (!row) return;
  if (cell_) cell_->SetData(GoodsOf(*row));
  const bool limited = Limited(*row);
  if (Node* sub = GetWidget("layout_limit")) sub->setVisible(limited);
  if (Node* sub = GetWidget("layout_normal")) sub->setVisible(!limited);
  const ShopPrice* price = FirstPrice(*row);
  const std::string icon = price ? ShopData::GetMoneyTypeIcon(price->type) : "";
  const std::string line =
      price && Language::Instance ? Language::Instance->Format("CrossKingBattle", "NewPrice", price->price) : "";
  if (limited) {
    SetRich(GetWidget("rich_price_limit"), line);
    SetImage(GetWidget("img_money_limit"), icon);
    SetRich(GetWidget("rich_limit"), CrossKingBattleView::ShopLimitText(*row, Bought(*row)));
  } else {
    SetRich(GetWidget("rich_price_normal"), line);
    SetImage(GetWidget("img_money_normal"), icon);
    // The former price, with the same currency; nothing when the row names none.
    const bool old = price && price->oldPrice > 0;
    SetRich(GetWidget("rich_old_price"),
            old && Language::Instance ? Language::Instance->Format("CrossKingBattle", "OldPrice", price->oldPrice) : "");
    SetImage(GetWidget("img_money_old"), icon);
    if (Node* img = GetWidget("img_money_old")) img->setVisible(old);
  }
}

void CrossKingBattleShopItemRender::OnSelectChange(bool is_select) {
  if (Node* select = GetWidget("img_select")) select->setVisible(is_select);
}

// ---------------------------------------------------------------------------------- the tab

std::string CrossKingBattleView::ShopLimitText(const ShopCfgRow& row, int bought) {
  // The choice of text depends on whether purchases are left: with a limit of 5, 3 bought uses
  // LeftFashionCount, while 5 or more uses LeftFashionCountZero. Both are given the bought count
  // first and the limit second.
  if (!Language::Instance) return "";
  const int taken = std::max(0, bought);
  const int limit = row.singleBuyLimit.value_or(0);
  return Language::Instance->Format("CrossKingBattle", limit - taken > 0 ? "LeftFashionCount" : "LeftFashionCountZero",
                                    taken, limit);
}

// May run again on a built page: the cell and the grid are created only when absent, while the
// fill and the button handlers are done on each call.
void CrossKingBattleView::InitQuickBuyView() {
  Node* page = GetWidget(kShopLayoutRoot);
  if (!page) return;
  if (!shop_cell_) {
    const Rect at = PlaceholderRect("ph_select_item", Rect(108, 350, BaseCell::kSize, BaseCell::kSize));
    Node* holder = page->addChild(XUI::CreateLayout(at.origin.x + (at.size.width - BaseCell::kSize) / 2,
                                                    at.origin.y + (at.size.height - BaseCell::kSize) / 2,
                                                    BaseCell::kSize, BaseCell::kSize),
                                  kShopGridZ);
    shop_cell_ = std::make_unique<BaseCell>();
    shop_cell_->AddTo(holder);
    shop_cell_->Flush();
  }
  if (!shop_grid_) {
    const Rect list = PlaceholderRect("ph_shop_list", Rect(300, 20, 580, 440));
    std::optional<LayoutRecord> item = ListItemRecord("ph_shop_render");
    // The row height comes from the constant, not from the layout's record.
    if (item) item->h = kShopRowHeight;
    shop_grid_ = GridScroll::Create(list.origin.x, list.origin.y, list.size.width, list.size.height, kShopColumns,
                                    [] { return std::make_unique<CrossKingBattleShopItemRender>(); },
                                    item ? &*item : nullptr);
    // Must be set before FillShopGrid runs, because its first fill selects row 1 and the detail
    // pane is filled through this callback.
    shop_grid_->SetSelectCallBack([this](BaseRender* render, int position) { SetSelectCallBack(render, position); });
    shop_grid_->AddTo(page, kShopGridZ);
    // Makes the first fill of a new grid start at the top; later fills keep the scroll position.
    shop_jump_top_ = true;
  }
  FillShopGrid();
  XUI::AddClickEventListener(GetWidget("btn_sub"), [this] { ChangeSelectNum(-1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_plus"), [this] { ChangeSelectNum(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { ClickBuyLimitShop(); }, true);
  for (const char* name : {"img_money1", "img_money2"})
    if (Node* money = GetWidget(name)) money->setScale(kHalf);
}

void CrossKingBattleView::FillShopGrid() {
  if (!shop_grid_ || !ShopData::Instance) return;
  std::vector<ViewValue> rows;
  // Stays 0 when the chosen row is no longer in the shop. In that case nothing is selected, and
  // the detail pane keeps the old row.
  int chosen = 0;
  for (const ShopCfgRow& r : ShopData::Instance->GetShopCfg(kShopType)) {
    rows.push_back(ViewValue::Object(r));
    // The size just after the push is the row's number counted from 1, which is what SelectIndex
    // takes: the third row gives 3.
    if (shop_row_ && r.id == shop_row_->id) chosen = static_cast<int>(rows.size());
  }
  // Read before rows is moved into the grid, since its contents cannot be relied on afterwards.
  const bool any = !rows.empty();
  shop_grid_->SetJumpDirection(shop_jump_top_ ? ListView::Top : ListView::Keep);
  shop_grid_->SetDataList(std::move(rows));
  shop_jump_top_ = false;
  // The grid is drawn afresh: its highlight goes back on the chosen row, or on the first row when
  // none is chosen yet (which chooses it).
  if (chosen > 0) shop_grid_->SelectIndex(chosen);
  else if (!shop_row_ && any) shop_grid_->SelectIndex(1);
}

void CrossKingBattleView::FlushKingShopView() {
  if (!shop_grid_) return;
  if (shop_row_) {
    // The chosen row's detail from fresh counts and holding, by its id in the shop as it stands.
    ShopCfgRow row = *shop_row_;
    if (ShopData::Instance)
      for (const ShopCfgRow& r : ShopData::Instance->GetShopCfg(kShopType))
        if (r.id == row.id) row = r;
    // Takes the same path as a selection, so the limit is worked out afresh and a quantity set by
    // hand falls back to 1, or to 0 when nothing can be bought.
    SelectShopRow(row);
  }
  FillShopGrid();
}

void CrossKingBattleView::SetSelectCallBack(BaseRender* /*render*/, int position) {
  // Positions count from 1 and the data list from 0; a position outside the list is ignored.
  if (!shop_grid_ || position < 1 || position > shop_grid_->GetCount()) return;
  if (const ShopCfgRow* row = shop_grid_->GetDataList()[static_cast<size_t>(position - 1)].AsObject<ShopCfgRow>())
    SelectShopRow(*row);
}

void CrossKingBattleView::SelectShopRow(const ShopCfgRow& row_in) {
  // 1. Goods without a config: the highlight moves, the chosen row stays.
  if (!ItemData::Config(row_in.item)) return;
  // 2.
  shop_row_ = row_in;
  // From here on the stored copy is read, which does not depend on the grid's data that the
  // argument may refer to.
  const ShopCfgRow& row = *shop_row_;
  // 3.
  if (shop_cell_) shop_cell_->SetData(GoodsOf(row));
  ShowItemName(GetWidget("text_select_name"), row.item, false);
  // 4.
  const bool limited = Limited(row);
  if (Node* line = GetWidget("rich_limit_num")) {
    line->setVisible(limited);
    if (limited) SetRich(line, ShopLimitText(row, Bought(row)));
  }
  // 5. and 6.
  const ShopPrice* price = FirstPrice(row);
  // Without a price the unit price stays 0, which makes the limit and the quantity 0, so the buy
  // button does nothing.
  if (!price) ErrorLog("[CrossKingBattleView] shop row ", row.id, " has no price");
  const int64_t unit = price ? price->price : 0;
  const int64_t owned = price ? ShopData::GetMoneyOwned(price->type) : 0;
  const std::string icon = price ? ShopData::GetMoneyTypeIcon(price->type) : "";
  SetImage(GetWidget("img_money1"), icon);
  SetImage(GetWidget("img_money2"), icon);
  SetLabel(GetWidget("lbl_cost_price"), std::to_string(unit));
  SetLabel(GetWidget("lbl_have_price"), std::to_string(owned));
  // 7. A price of 0 sells nothing here rather than dividing by it.
  int64_t limit = unit > 0 ? owned / unit : 0;
  // With 1000 owned at a unit price of 300, money allows 3; a limit of 5 with 3 already bought
  // leaves 2, so 2 wins.
  if (limited) limit = std::min<int64_t>(limit, Remaining(row));
  // Clamped while still 64 bits wide, because a large holding at a low price can exceed what an
  // int holds.
  shop_limit_ = static_cast<int>(std::clamp<int64_t>(limit, 0, INT32_MAX));
  // 8.
  shop_num_ = shop_limit_ > 0 ? 1 : 0;
  SetLabel(GetWidget("lbl_buy_num"), std::to_string(shop_num_));
}

// A step that would leave the range from 0 to shop_limit_ is ignored. With a limit of 2, plus
// stops at 2 and minus goes down to 0, where buying does nothing.
void CrossKingBattleView::ChangeSelectNum(int d) {
  if (!shop_row_) return;
  const int n = shop_num_ + d;
  if (n < 0 || n > shop_limit_) return;
  shop_num_ = n;
  SetLabel(GetWidget("lbl_buy_num"), std::to_string(n));
}

// A quantity of 0 covers goods that cannot be afforded, a used-up limit and a missing price, so
// none of these reaches the store.
void CrossKingBattleView::ClickBuyLimitShop() {
  if (!shop_row_ || shop_num_ <= 0) return;
  ShopCtrl::BuyItemFromStore(shop_row_->id, shop_num_, shop_row_->item);
}

void CrossKingBattleView::ReleaseShopView() {
  shop_grid_.reset();
  shop_cell_.reset();
  // With no chosen row left, the next fill of a new grid selects its first row.
  shop_row_.reset();
  shop_limit_ = shop_num_ = 0;
  shop_jump_top_ = false;
}
