// The tournament window's score shop tab: the grid of rows, the chosen row's detail, the number
// and the purchase through the myth store request; and the row render.
#include <algorithm>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/myth/myth_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kShopLayoutRoot = "layout_martial_convention_shop";
constexpr int kBuyTypeWuDao = 2;
constexpr float kShopFont = 16;
constexpr float kHalf = 0.5f;
// Six hex digits without a leading sign, the form Coloured puts into its wordcolor tag.
constexpr const char* kGreen = "00ff00";
constexpr const char* kRed = "ff0000";
constexpr int kShopGridZ = 10;

// Coloured(kGreen, 50) gives "{wordcolor;00ff00;50}", which SetRich then hands to the rich text
// parser.
std::string Coloured(const char* colour, int64_t n) { return "{wordcolor;" + std::string(colour) + ";" + std::to_string(n) + "}"; }

MartialConventionData* Model() { return MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->data.get() : nullptr; }
// Without a controller or model the count reads 0, so limits are then computed as if nothing had
// been bought.
int Bought(int32_t index) { return Model() ? Model()->GetBoughtCount(index) : 0; }

// The item an award row shows: the item itself, or the display item of its currency.
int AwardItem(const AwardEntry& a) {
  // Equipment entries carry an item id. Other types go through the display item table, and a type
  // with no entry there gives 0, which the callers reject with item_id > 0.
  if (a.type == tagAwardType::qatEquipment) return a.id;
  return ItemData::GetVirtualItemId(a.type).value_or(0);
}

// The three setters accept null and nodes of another kind: the dynamic_cast yields null and
// nothing is set, so callers can pass GetWidget results unchecked.
void SetRich(Node* node, const std::string& text, float size = kShopFont) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size);
}
void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}
void SetImage(Node* node, const std::string& path) {
  if (auto* image = dynamic_cast<ImageView*>(node)) image->loadTexture(path);
}

}  // namespace

// ---------------------------------------------------------------------------------- the row

WuDaoHuiShopItemRender::WuDaoHuiShopItemRender() = default;
WuDaoHuiShopItemRender::~WuDaoHuiShopItemRender() = default;

// Returns null for a name the row's layout lacks; callers that use the node directly have to test
// it.
Node* WuDaoHuiShopItemRender::GetWidget(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void WuDaoHuiShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto ph = ph_list.find("ph_limit_shop_item");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 25, BaseCell::kSize, BaseCell::kSize);
  // Centres a cell-sized holder in the placeholder: one 20 wider than the cell moves it 10 to the
  // right. The fallback rectangle is exactly cell-sized, so there the offset is 0.
  Node* holder = v->addChild(XUI::CreateLayout(at.origin.x + (at.size.width - BaseCell::kSize) / 2,
                                               at.origin.y + (at.size.height - BaseCell::kSize) / 2, BaseCell::kSize,
                                               BaseCell::kSize),
                             1);
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(holder);
  cell_->SetIsShowTips(false);
  cell_->Flush();
  if (Node* money = GetWidget("img_money")) money->setScale(kHalf);
  // A new row starts unselected; OnSelectChange shows the frame later.
  if (Node* select = GetWidget("img_select")) select->setVisible(false);
}

void WuDaoHuiShopItemRender::OnFlush() {
  const WuDaoHuiShopRow* row = data_.AsObject<WuDaoHuiShopRow>();
  if (!row) return;
  // The first award entry stands for the goods and the first consume entry for the price. Further
  // entries are not shown, and OnSelectShopRow reads the same two.
  const AwardEntry* award = row->awards.empty() ? nullptr : &row->awards.front();
  const int item_id = award ? AwardItem(*award) : 0;
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (cell_) {
    // Without a config the cell is emptied, so it does not keep the goods of data set earlier.
    if (cfg) cell_->SetData(AwardItemCell{item_id, award->count});
    else cell_->ClearData();
  }
  if (cfg) SetLabel(GetWidget("lbl_item_name"), cfg->name);
  const ConsumeEntry* price = row->consume.empty() ? nullptr : &row->consume.front();
  SetRich(GetWidget("rich_new_price"),
          price && Language::Instance ? Language::Instance->Format("CrossKingBattle", "NewPrice", price->count) : "");
  if (price) SetImage(GetWidget("img_money"), MartialConventionView::ShopMoneyImage(*price));
  if (Node* limit = GetWidget("rich_limit")) {
    // A limitCnt of 0 or less means no limit, so the line is hidden; OnSelectShopRow skips the cap
    // by the same test.
    limit->setVisible(row->limitCnt > 0);
    if (row->limitCnt > 0) SetRich(limit, MartialConventionView::ShopLimitText(*row, Bought(row->index)));
  }
}

void WuDaoHuiShopItemRender::OnSelectChange(bool is_select) {
  if (Node* select = GetWidget("img_select")) select->setVisible(is_select);
}

// ---------------------------------------------------------------------------------- the tab

std::string MartialConventionView::ShopMoneyImage(const ConsumeEntry& price) {
  // A type above 0 is a currency, pictured by the icon of its display item. When that item or its
  // config is absent, icon 0 is passed on.
  if (price.type > 0) {
    const std::optional<int> item = ItemData::GetVirtualItemId(price.type);
    const ItemConfigRecord* cfg = item ? ItemData::Config(*item) : nullptr;
    return ResPath::GetItem(cfg ? cfg->icon : 0);
  }
  return ResPath::GetItem(price.id);
}

std::string MartialConventionView::ShopLimitText(const WuDaoHuiShopRow& row, int bought) {
  if (!Language::Instance) return "";
  // A negative count is taken as 0, so the text cannot show fewer than none bought.
  const int taken = std::max(0, bought);
  const bool left = row.limitCnt - taken > 0;
  // The text receives the number bought and the limit, not the remainder. With daily 1, limit 5
  // and 2 bought, 3 remain, so LeftDayCount is formatted with 2 and 5; at 5 bought the key becomes
  // LeftDayCountZero with 5 and 5.
  const char* key = row.daily == 1 ? (left ? "LeftDayCount" : "LeftDayCountZero") : (left ? "LeftFashionCount" : "LeftFashionCountZero");
  return Language::Instance->Format("CrossKingBattle", key, taken, row.limitCnt);
}

void MartialConventionView::InitShopView() {
  Node* page = GetWidget(kShopLayoutRoot);
  // An existing grid means the tab is already built; a second pass would add another cell and grid
  // to the page.
  if (!page || shop_grid_) return;
  shop_select_index_ = 1;
  shop_row_.reset();
  shop_max_ = shop_num_ = 0;
  shop_first_fill_ = true;
  const Rect cell_at = PlaceholderRect("ph_select_item", Rect(80, 340, BaseCell::kSize, BaseCell::kSize));
  Node* holder = page->addChild(XUI::CreateLayout(cell_at.origin.x + (cell_at.size.width - BaseCell::kSize) / 2,
                                                  cell_at.origin.y + (cell_at.size.height - BaseCell::kSize) / 2,
                                                  BaseCell::kSize, BaseCell::kSize),
                                kShopGridZ);
  shop_cell_ = std::make_unique<BaseCell>();
  shop_cell_->AddTo(holder);
  shop_cell_->Flush();
  const Rect list = PlaceholderRect("ph_limit_shop_list", Rect(300, 20, 580, 456));
  std::optional<LayoutRecord> item = ListItemRecord("ph_limit_shop_render");
  // The row height comes from kShopRowHeight instead of the layout record. If the layout has no
  // such record, Create gets a null pointer.
  if (item) item->h = kShopRowHeight;
  shop_grid_ = GridScroll::Create(list.origin.x, list.origin.y, list.size.width, list.size.height, kShopColumns,
                                  [] { return std::make_unique<WuDaoHuiShopItemRender>(); }, item ? &*item : nullptr);
  // The callback captures this view, so the grid must not outlive it. Positions it delivers are
  // treated as starting at 1.
  shop_grid_->SetSelectCallBack([this](BaseRender*, int position) { OnSelectShopRow(position); });
  shop_grid_->AddTo(page, kShopGridZ);
  // Has to follow the assignment of shop_grid_, since the fill returns at once without a grid. The
  // resets above make this fill look for index 1 and start at the top.
  FlushShopView();
  XUI::AddClickEventListener(GetWidget("btn_sub"), [this] { ChangeSelectNum(-1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_plus"), [this] { ChangeSelectNum(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_limit_buy"), [this] { OnClickBuyLimitShop(); }, true);
  for (const char* name : {"img_money1", "img_money2"})
    if (Node* money = GetWidget(name)) money->setScale(kHalf);
}

void MartialConventionView::FlushShopView() {
  // Leaving here keeps shop_first_fill_ set, so a fill that found no model does not use up the
  // jump to the top.
  if (!shop_grid_ || !Model()) return;
  std::vector<ViewValue> rows;
  int chosen = 0;
  for (const WuDaoHuiShopRow* r : Model()->GetShopConfig()) {
    rows.push_back(ViewValue::Object(*r));
    // Taken after the push, so the size is the row's position counted from 1: a match in third
    // place gives 3, and 0 is left to mean not found.
    if (r->index == shop_select_index_) chosen = static_cast<int>(rows.size());
  }
  const bool any = !rows.empty();
  // The first filling of a new grid starts at its top; later ones keep where the player scrolled.
  shop_grid_->SetJumpDirection(shop_first_fill_ ? ListView::Top : ListView::Keep);
  shop_grid_->SetDataList(std::move(rows));
  shop_first_fill_ = false;
  // The chosen row again by its key; when it has left the list, the first row.
  if (chosen == 0 && any) chosen = 1;
  if (chosen > 0) {
    shop_grid_->SelectIndex(chosen);
  } else {
    // With an empty list the stored row is dropped as well, which makes ChangeSelectNum and
    // OnClickBuyLimitShop return without doing anything.
    shop_grid_->CancelSelect();
    shop_row_.reset();
    shop_max_ = shop_num_ = 0;
  }
}

void MartialConventionView::ReleaseShopView() {
  // Clearing the grid also reopens InitShopView, whose guard tests it. The selected index may
  // stay, because InitShopView sets it back to 1.
  shop_grid_.reset();
  shop_cell_.reset();
  shop_row_.reset();
  shop_max_ = shop_num_ = 0;
}

void MartialConventionView::OnSelectShopRow(int position) {
  // Positions start at 1 and the data list at 0, so position 3 reads element 2.
  if (!shop_grid_ || position < 1 || position > shop_grid_->GetCount()) return;
  const WuDaoHuiShopRow* row = shop_grid_->GetDataList()[static_cast<size_t>(position - 1)].AsObject<WuDaoHuiShopRow>();
  if (!row) return;
  // 1.
  shop_row_ = *row;
  // The row's own index is remembered, not its position, so FlushShopView can find the same row
  // after the list changes order. The row itself is stored as a copy, which the number buttons and
  // the purchase use without going back to the grid.
  shop_select_index_ = row->index;
  // 2. A row whose goods have no config draws no detail and cannot be bought.
  const AwardEntry* award = row->awards.empty() ? nullptr : &row->awards.front();
  const int item_id = award ? AwardItem(*award) : 0;
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (!cfg) {
    // With a maximum of 0, ChangeSelectNum refuses each step, so the number cannot leave 0 while
    // this row is chosen.
    shop_max_ = shop_num_ = 0;
    SetLabel(GetWidget("text_limit_num"), "0");
    return;
  }
  // 3.
  if (shop_cell_) shop_cell_->SetData(AwardItemCell{item_id, award->count});
  if (auto* name = dynamic_cast<Label*>(GetWidget("text_select_name"))) {
    name->setString(cfg->name);
    if (ItemData::Instance) {
      const C3b c = ItemData::Instance->GetItemColor(item_id);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    }
  }
  // 4.
  if (Node* limit = GetWidget("rich_limit_num")) {
    limit->setVisible(row->limitCnt > 0);
    if (row->limitCnt > 0) SetRich(limit, ShopLimitText(*row, Bought(row->index)));
  }
  // 5. and 6.
  const ConsumeEntry* price = row->consume.empty() ? nullptr : &row->consume.front();
  const int64_t unit = price ? price->count : 0;
  // Currencies are looked up with their type, plain items by id alone. No price or no bag counts
  // as owning 0.
  const int64_t owned = !price || !ItemData::Instance ? 0
                        : price->type > 0         ? ItemData::Instance->GetItemNumInBagById(price->id, price->type)
                                                  : ItemData::Instance->GetItemNumInBagById(price->id);
  if (price) {
    SetImage(GetWidget("img_money1"), ShopMoneyImage(*price));
    SetImage(GetWidget("img_money2"), ShopMoneyImage(*price));
  } else {
    ErrorLog("[MartialConventionView] shop row ", row->index, " has no price");
  }
  // This is the price of a single unit, shown even when none can be bought; ChangeSelectNum
  // replaces it with the total.
  SetRich(GetWidget("rich_cost_price"), price ? Coloured(kGreen, unit) : "");
  // Green means one unit is affordable: at a price of 50, owning 50 is green and 49 is red. A row
  // without a price shows 0 in red.
  SetRich(GetWidget("rich_have_price"), Coloured(price && unit <= owned ? kGreen : kRed, owned));
  // 7. A price of 0 pays for nothing here (no division by it); the limit caps what is left.
  int64_t max = unit > 0 ? owned / unit : 0;
  // Owning 1000 at a price of 150 allows 6; a limit of 5 with 2 bought leaves 3, so the maximum is
  // 3. More bought than the limit gives 0, not a negative number.
  if (row->limitCnt > 0) max = std::min<int64_t>(max, std::max(0, row->limitCnt - Bought(row->index)));
  shop_max_ = static_cast<int>(std::max<int64_t>(0, max));
  // 8.
  shop_num_ = shop_max_ > 0 ? 1 : 0;
  SetLabel(GetWidget("text_limit_num"), std::to_string(shop_num_));
}

void MartialConventionView::ChangeSelectNum(int d) {
  if (!shop_row_) return;
  const int n = shop_num_ + d;
  // Steps outside 1 to shop_max_ are ignored, not clamped, and the labels stay as they are. With a
  // maximum of 0 even the step from 0 to 1 is refused.
  if (n < 1 || n > shop_max_) return;
  shop_num_ = n;
  SetLabel(GetWidget("text_limit_num"), std::to_string(n));
  const int64_t unit = shop_row_->consume.empty() ? 0 : shop_row_->consume.front().count;
  // Green needs no new comparison, since n is within the maximum worked out from the holdings at
  // selection. A unit price of 150 and n of 3 show 450.
  SetRich(GetWidget("rich_cost_price"), Coloured(kGreen, unit * n));
}

// The number goes out as it stands, 0 included: the server refuses what it cannot sell.
void MartialConventionView::OnClickBuyLimitShop() {
  if (!shop_row_) return;
  // Sends the row's config index, not its position in the grid.
  MythCtrl::BuyItemFromStore(kBuyTypeWuDao, shop_row_->index, shop_num_);
}
