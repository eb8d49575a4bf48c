/*
 * Runs two shop pages, a flash sale and a points exchange, and registers these and four further
 * festival pages. Each page's OnFlush wraps the record's offers as ViewValue objects for its grid,
 * and the row renders unwrap them to draw slot, price and limit. Item names come last, through a
 * callback from the slot once it has drawn. Requests leave through ShopSend, and the pages show
 * only what their record holds. The exchange row alone keeps state of its own, a chosen quantity
 * that lasts until the next redraw.
 */
#include "game/common_new_activity/festival_shop_pages.h"

#include <cmath>

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/person_record_tip.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_gift_pages.h"
#include "game/common_new_activity/festival_new_year_shopping_page.h"
#include "game/common_new_activity/fiesta_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;
constexpr float kShopFontSize = 18;
constexpr Color3B kShopLinkGreen{0x1c, 0xf2, 0x1c};

// An item slot that tells its row each time it has drawn (the row then names the item).
class ShopSlot : public BaseCell {
 public:
  // The callback captures the row that owns the slot through cell_, so the slot must not outlive
  // that row.
  explicit ShopSlot(std::function<void()> drawn) : drawn_(std::move(drawn)) {}

 protected:
  void FlushCallBack() override {
    if (drawn_) drawn_();
  }

 private:
  std::function<void()> drawn_;
};

std::string ShopLang(std::string_view group, std::string_view key) { return Language::Instance ? Language::Instance->Text(group, key) : ""; }
template <class... A>
std::string ShopLangF(std::string_view group, std::string_view key, const A&... a) {
  return Language::Instance ? Language::Instance->Format(group, key, a...) : "";
}

// Left-aligned unless asked otherwise; a widget the layout lacks is skipped.
void ShopRich(const XuiNodeList& nodes, const char* name, const std::string& text, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kShopFontSize);
  if (centred) XUI::RichTextSetCenter(rich);
}

void ShopShow(const XuiNodeList& nodes, const char* name, bool shown) {
  if (Node* n = KitNode(nodes, name)) n->setVisible(shown);
}

// The slot over placeholder `place` of a row, drawn centred in it.
std::unique_ptr<BaseCell> ShopMakeSlot(Node* root, const XuiPhList& ph, const char* place, std::function<void()> drawn) {
  // Without a root there is no slot, and the rows test cell_ before filling it. A missing
  // placeholder still gives a slot, at 10, 10.
  if (!root) return nullptr;
  auto it = ph.find(place);
  const Rect at = it != ph.end() ? it->second : Rect(10, 10, BaseCell::kSize, BaseCell::kSize);
  auto cell = std::make_unique<ShopSlot>(std::move(drawn));
  // Half the size difference centres the slot: a placeholder 100 wide with a slot of 80 shifts it
  // by 10. The fallback rectangle has the slot's own size, so its shift is 0.
  cell->SetPosition(at.origin.x + (at.size.width - BaseCell::kSize) / 2, at.origin.y + (at.size.height - BaseCell::kSize) / 2);
  cell->AddTo(root, 5);
  return cell;
}

// The item record a slot draws for an item entry (an empty slot for none).
ViewValue ShopSlotValue(const AwardEntry& item) {
  std::vector<ViewValue> one = RewardValuesAsIs({item});
  return one.empty() ? ViewValue() : std::move(one.front());
}

// The item's name in its colour; an item without config leaves the label as it was.
void ShopNameItem(Node* node, int item_id) {
  // The cast of a null node is null too, so one test below covers a missing node, a node that is
  // no label and an item without config. Ids of 0 or less are never looked up.
  auto* label = dynamic_cast<Label*>(node);
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (!label || !cfg) return;
  label->setString(cfg->name);
  const C3b c = Str2C3b(cfg->color);
  label->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

std::unique_ptr<GridScroll> ShopMakeGrid(Node* root, const XuiPhList& ph, int row_layout, ListView::RenderFactory factory, int columns) {
  // Both shops use this placeholder name; row_layout alone picks how their rows look. The result
  // is null without it, and the pages then draw their texts but no offers.
  auto it = ph.find("ph_limit_shop_list");
  if (!root || it == ph.end()) return nullptr;
  const Rect& r = it->second;
  auto grid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, columns, std::move(factory),
                                 KitLayout(festival_shop_ui::kTable, row_layout));
  grid->SetItemsInterval(4);
  grid->SetJumpDirection(ListView::Top);
  grid->AddTo(root, 100);
  return grid;
}

// The meaning of p1 and p2 depends on the type. The flash sale sends 1, 1 to refresh and 2 with
// the offer's number to buy; the exchange sends the offer's number and the quantity.
void ShopSend(const std::string& view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

}  // namespace

// Each missing step, from store to entry to flash-sale config, ends in 0, so a result of 0 can
// also mean that the config has not come yet.
int64_t FiestaData::GetLimitShopCost(std::string_view view_name) {
  const CommonNewActivityData* store = CommonNewActivityData::Instance;
  const CommonNewActivityData::Entry* entry = store ? store->GetEntry(view_name, CTT::ShopDiscount) : nullptr;
  const FlashSaleConfig* c = entry ? entry->sever_config.As<FlashSaleConfig>() : nullptr;
  return c ? c->refreshYb : 0;
}

// ------------------------------------------------------------------ the flash sale

void ShopDiscountRender::InitView() {
  MakeGridAndLink();
  // Bound here and not in MakeGridAndLink, which runs again at each flush.
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_refresh_limitshop"), [this] { OnClickRefresh(); }, true);
}

// Safe to repeat: grid and link are each built only while their handle is empty, so a later flush
// adds what an earlier call could not build.
void ShopDiscountRender::MakeGridAndLink() {
  if (!grid_)
    grid_ = ShopMakeGrid(GetView(), ph_list, festival_shop_ui::kFlashSaleRow, [] { return std::make_unique<CommonLimitShopItemRender>(); },
                     kColumns);
  if (!link_ && GetView()) {
    auto link = RichTextUtil::CreateLinkText(ShopLang("MergeServer", "teHuiShopHint"), kShopFontSize, kShopLinkGreen, [this] { OnClickLink(); });
    link->setName("rich_pool_link");
    auto it = ph_list.find("ph_pool_link");
    const Rect at = it != ph_list.end() ? it->second : Rect(20, 20, 120, 24);
    link->setPosition(at.origin.x, at.origin.y);
    link_ = GetView()->addChild(std::move(link), 110);
  }
}

// Writes 0 as the cost while there is no config, which is why OnFlush watches for the config's
// arrival.
void ShopDiscountRender::WriteCost() {
  ShopRich(node_t_list, "rich_limit_shop_cost", ShopLangF("OperateActivity", "refresh_cost", FiestaData::GetLimitShopCost(GetName())), true);
}

void ShopDiscountRender::OnFlush() {
  MakeGridAndLink();
  const ShopDiscountPageRecord* r = GetRecord();
  // The cost is written once, and again when the view's first config comes after the build.
  const bool has_config = CommonNewActivityData::Instance && CommonNewActivityData::Instance->GetEntry(GetName(), GetType()) &&
                          CommonNewActivityData::Instance->GetEntry(GetName(), GetType())->sever_config;
  // shape_ remembers the state of the last call, so an ordinary flush does not parse the cost text
  // again.
  if (ShapeChanged(shape_, {.has_config = has_config, .built = true})) WriteCost();
  if (!grid_) return;
  // Without a record the list stays empty and is still set, which clears old offers from the grid.
  std::vector<ViewValue> rows;
  if (r)
    for (const FlashSaleItem& row : r->tAwardList) rows.push_back(ViewValue::Object(row));
  grid_->SetDataList(std::move(rows));
}

void ShopDiscountRender::Update() {
  const ShopDiscountPageRecord* r = GetRecord();
  const double next = r ? static_cast<double>(r->nNextTime) : 0;
  // nNextTime is a point on the server clock, not a duration. With a next time of 1000 and a clock
  // of 990.4, the 9.6 left is floored to 9; a time already past gives 0, never a negative count.
  const int64_t left = static_cast<int64_t>(std::floor(std::max(0.0, next - TimeCtrl::GetServerMiniTime())));
  // The callback ignores the split time it is handed and formats the captured left value, which is
  // the same one given to Tick.
  countdown_.Tick(GetView(), left, [this, left](const TimeUtil::DHMS&) {
    ShopRich(node_t_list, "rich_refresh_limit_shop", ShopLangF("MergeServer", "nextFreshTime", TimeUtil::FormatSecond2HMS(left)));
  });
}

// The request is sent only from the confirmation. Its callback holds copies of the view name and
// type instead of the page, so it does not need the page to be alive.
void ShopDiscountRender::OnClickRefresh() {
  // The cost is not compared with the player's gold: the server decides.
  confirm_.Ask(ShopLang("OperateActivity", "limitRefreshTip"), [view = GetName(), type = GetType()] { ShopSend(view, type, 1, 1); });
}

// Lists the items of tConfigList, while the grid shows tAwardList. Without a record the tip opens
// with an empty list.
void ShopDiscountRender::OnClickLink() {
  if (!PersonRecordTip::Instance) return;
  const ShopDiscountPageRecord* r = GetRecord();
  std::vector<ViewValue> pool;
  if (r)
    for (const FlashSaleRow& row : r->tConfigList) pool.push_back(ShopSlotValue(row.item));
  PersonRecordTip::Instance->SetContent("", std::move(pool), "", PersonRecordTip::kModeGoods);
}

// Grid and link handles must both be emptied, because MakeGridAndLink takes a set handle as a part
// already built.
void ShopDiscountRender::ReleaseCallBack() {
  grid_.reset();
  link_ = NodeRef();
  confirm_.Release();
}

// ------------------------------------------------------------------ a flash-sale offer

CommonLimitShopItemRender::CommonLimitShopItemRender() = default;
CommonLimitShopItemRender::~CommonLimitShopItemRender() = default;

void CommonLimitShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  // ShowName is passed on as the slot's draw callback, so the row never has to name the item
  // itself.
  cell_ = ShopMakeSlot(GetView(), ph_list, "ph_limit_shop_item", [this] { ShowName(); });
  if (auto* rich = KitWidget<RichText>(node_t_list, "rich_left_count")) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_limit_buy"), [this] { OnClickBuy(); }, true);
}

void CommonLimitShopItemRender::ShowName() {
  // Reads data_ at the time of the call, so a row that was given another offer names the new item.
  if (const auto* row = data_.AsObject<FlashSaleItem>()) ShopNameItem(KitNode(node_t_list, "lbl_item_name"), row->item.id);
}

void CommonLimitShopItemRender::OnFlush() {
  const auto* row = data_.AsObject<FlashSaleItem>();
  if (!row) return;
  // This also brings the name: the slot calls ShowName after it has drawn the item.
  if (cell_) cell_->SetData(ShopSlotValue(row->item));
  // The price lines, the shared icon and whether the old price's icon shows are all worked out
  // together from the two prices and the type.
  const FlashSalePriceLines prices = FlashSalePrices(row->oldPrice, row->price, row->type);
  ShopRich(node_t_list, "rich_old_price", prices.old_line);
  ShopRich(node_t_list, "rich_new_price", prices.new_line);
  ShopShow(node_t_list, "img_old_price", prices.old_icon_shown);
  // Both icons get the same picture, since one type covers the old and the new price. The old one
  // is loaded even while hidden.
  for (const char* icon : {"img_old_price", "img_new_price"})
    if (auto* img = KitWidget<ImageView>(node_t_list, icon)) img->loadTexture(prices.icon);
  // No value means there is no limit text to show, so the line is hidden instead of being left
  // with an earlier offer's text.
  const std::optional<std::string> left =
      LimitedRowText(row->limitCount, row->count, {.left = ShopLang("MergeServer", "levelCount"), .none = ShopLang("MergeServer", "levelCount0")});
  ShopShow(node_t_list, "rich_left_count", left.has_value());
  if (left) ShopRich(node_t_list, "rich_left_count", *left, true);
}

// The offer carries its view name, because the row has no access to the page that shows it. The 2
// marks a purchase, where the refresh button sends 1.
void CommonLimitShopItemRender::OnClickBuy() {
  // Sent also when nothing is left: the server answers.
  if (const auto* row = data_.AsObject<FlashSaleItem>()) ShopSend(row->view_name, CTT::ShopDiscount, 2, row->nNum);
}

// ------------------------------------------------------------------ the points exchange

void ShopDiscountThreeRender::InitView() {
  grid_ = ShopMakeGrid(GetView(), ph_list, festival_shop_ui::kExchangeRow, [] { return std::make_unique<ShopItemThreeRender>(); }, kColumns);
}

void ShopDiscountThreeRender::OnFlush() {
  const ShopDiscountThreePageRecord* r = GetRecord();
  // Written before the grid test, so the points show even without a grid; no record counts as 0
  // points.
  ShopRich(node_t_list, "rich_my_count", ShopLangF("CommonActivityTab", "MyBossExchangeCount", r ? r->nMycount : 0));
  if (!grid_) return;
  std::vector<ViewValue> rows;
  if (r)
    for (const ExchangeItem& row : r->tAwardList) rows.push_back(ViewValue::Object(row));
  grid_->SetDataList(std::move(rows));
  // Each flush goes back to the first offer, so the scroll position does not survive a new record.
  grid_->JumpToTop();
}

void ShopDiscountThreeRender::ReleaseCallBack() { grid_.reset(); }

// ------------------------------------------------------------------ an exchange offer

ShopItemThreeRender::ShopItemThreeRender() = default;
ShopItemThreeRender::~ShopItemThreeRender() = default;

// Max, plus, minus and the keypad only change the stepper's quantity; btn_limit_buy is the one
// that sends it.
void ShopItemThreeRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = ShopMakeSlot(GetView(), ph_list, "ph_limit_shop_item", [this] { ShowName(); });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_max"), [this] { OnClickMax(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_add"), [this] { OnClickAdd(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_jian"), [this] { OnClickJian(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_limit_buy"), [this] { OnClickExchange(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "img9_open_edit"), [this] { OnClickEdit(); });
}

void ShopItemThreeRender::ShowName() {
  if (const auto* row = data_.AsObject<ExchangeItem>()) ShopNameItem(KitNode(node_t_list, "lbl_item_name"), row->item.id);
}

void ShopItemThreeRender::OnFlush() {
  const auto* row = data_.AsObject<ExchangeItem>();
  if (!row) return;
  // A redraw drops the quantity chosen before. This has to come before WriteNum below, which
  // prints the stepper's value.
  stepper_.Reset();
  if (cell_) cell_->SetData(ShopSlotValue(row->item));
  ShopShow(node_t_list, "img_yuanbao", row->isYB);
  // A price of 0 or less is no price: the line stays empty.
  std::string price;
  // At a price of 50, an isYB offer shows the bare "50" beside its picture, while a points offer
  // puts 50 into the ShopConsume text.
  if (row->needPoint > 0) price = row->isYB ? std::to_string(row->needPoint) : ShopLangF("CommonActivityTab", "ShopConsume", row->needPoint);
  ShopRich(node_t_list, "rich_price", price);
  // A limit of 0 or less means unlimited, and the limit line is hidden.
  const bool limited = row->limitCount > 0;
  ShopShow(node_t_list, "rich_limit_count", limited);
  if (limited) {
    const std::string limit = ShopLang("CommonActivityTab", "LimitBuy");
    if (const auto line = LimitedRowText(row->limitCount, row->nCount,
                                         {.left = limit, .left_colour = "36FF00", .none_colour = "FF3C3C", .with_limit = true}))
      ShopRich(node_t_list, "rich_limit_count", *line);
  }
  WriteNum();
  // A keypad left open over the redraw goes back to 0 as well, so it does not keep a number typed
  // for the earlier state.
  if (keypad_ && keypad_->IsOpen()) keypad_->SetText(0);
}

// Sets the stepper's range from the current wallet and offer. Each quantity change calls it first,
// because gold, points and counts can change between two taps.
void ShopItemThreeRender::Bound() {
  const auto* row = data_.AsObject<ExchangeItem>();
  if (!row) {
    // Without an offer the range closes to 0.
    stepper_.SetBounds(0, 0);
    return;
  }
  // Nothing is affordable at a price of 0 or less (no division by it).
  const auto pieces = [&](int64_t wallet) { return row->needPoint > 0 ? wallet / row->needPoint : 0; };
  if (row->isYB) {
    // Gold is read live from the role data, and counts as 0 while there is none. With 1050 gold
    // and a price of 100, the integer division gives 10 pieces.
    const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    stepper_.SetBounds(pieces(gold), QuantityStepper::kHighestTyped);
    return;
  }
  const int64_t affordable = pieces(row->nJiFen);
  // With 250 points, a price of 60, a limit of 5 and 3 already counted, the bounds are 4
  // affordable and 2 left. An unlimited offer passes the affordable number twice.
  stepper_.SetBounds(affordable, row->limitCount > 0 ? row->limitCount - row->nCount : affordable);
}

// The label is not tied to the stepper, so each change of quantity must be followed by this call.
void ShopItemThreeRender::WriteNum() {
  if (auto* label = KitWidget<Label>(node_t_list, "lbl_buy_num")) label->setString(std::to_string(stepper_.Value()));
}

// Bound, step, WriteNum is the order all quantity buttons follow: the step works within the bounds
// just set, and the label shows its result.
void ShopItemThreeRender::OnClickMax() {
  Bound();
  stepper_.Max();
  WriteNum();
}
void ShopItemThreeRender::OnClickAdd() {
  Bound();
  stepper_.Plus();
  WriteNum();
}
void ShopItemThreeRender::OnClickJian() {
  Bound();
  stepper_.Minus();
  WriteNum();
}

void ShopItemThreeRender::OnClickExchange() {
  const auto* row = data_.AsObject<ExchangeItem>();
  // The quantity stays until the next redraw; 0 pieces send nothing.
  if (!row || stepper_.Value() <= 0) return;
  // The offer's number goes first and the quantity second; this request has no action code like
  // the flash sale's.
  ShopSend(row->view_name, CTT::ShopDiscountThree, row->nNum, static_cast<int>(stepper_.Value()));
}

void ShopItemThreeRender::OnClickEdit() {
  // Made at the first tap and reused afterwards. The row owns the keypad, so the this held by its
  // callback stays valid as long as the keypad exists.
  if (!keypad_) {
    keypad_ = std::make_unique<NumKeypad>();
    keypad_->SetOkCallBack([this](int64_t n) {
      // The bounds are set again when the player confirms, since the wallet may have changed while
      // the keypad was open.
      Bound();
      stepper_.Typed(n);
      WriteNum();
    });
  }
  keypad_->SetText(0);
  // The keypad's own maximum is the fixed ceiling; what the player can afford comes in only
  // through Bound in the callback.
  keypad_->SetMaxValue(QuantityStepper::kHighestTyped);
  keypad_->Open();
}

// ------------------------------------------------------------------ registration

void RegisterShopPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterShopPages";
  // The type must be the one the offer rows pass to ShopSend, so that a purchase goes to the
  // activity whose page shows it.
  RegisterFestivalPage<ShopDiscountRender>(kinds, CTT::ShopDiscount, by);
  RegisterFestivalPage<ShopDiscountThreeRender>(kinds, CTT::ShopDiscountThree, by);
  RegisterFestivalPage<DailyDiscountRender>(kinds, CTT::GiftDiscount, by);
  RegisterFestivalPage<GiveFlowerRender>(kinds, CTT::GiveFlower, by);
  RegisterFestivalPage<CommonGiftBuy>(kinds, CTT::GiftBuy, by);
  RegisterFestivalPage<NewYearShoppingRender>(kinds, CTT::NewYearShopping, by);
}
