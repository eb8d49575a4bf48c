/*
 * Draws a shopping page with a list of goods beside a showcase of days, and sends the purchases.
 * InitView builds the list, the day slots and the description once; OnFlush then hands each good
 * and each day's item to its own renderer. The day renderers also receive the current open day,
 * against which they work out their state. Goods compute their remaining counts from the limits
 * and purchases in their data, and the same discount count decides which kind of purchase a press
 * requests.
 */
#include "game/common_new_activity/festival_new_year_shopping_page.h"

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;
constexpr float kYearFontSize = 18;

// Looks the key up under the page's own text group; without the text tables the result is empty.
template <class... A>
std::string YearText(std::string_view key, const A&... a) {
  return Language::Instance ? Language::Instance->FormatAt({"CommonActivityTab", "NewYearShopping", key}, a...) : "";
}

void YearRich(const XuiNodeList& nodes, const char* name, const std::string& text, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kYearFontSize);
  if (centred) XUI::RichTextSetCenter(rich);
}

// Wraps text in the rich text colour tag, so FF8400 and Lamp become {wordcolor;FF8400;Lamp}.
std::string YearColoured(const char* colour, const std::string& text) { return Str("{wordcolor;", colour, ";", text, "}"); }

// Centres a cell on its placeholder: one 20 wider than the cell puts it 10 in from the left. A
// missing placeholder falls back to a fixed spot at 10, 10, while a missing root gives no cell, so
// callers test the result.
std::unique_ptr<BaseCell> YearMakeCell(Node* root, const XuiPhList& ph, const char* place) {
  if (!root) return nullptr;
  auto it = ph.find(place);
  const Rect at = it != ph.end() ? it->second : Rect(10, 10, BaseCell::kSize, BaseCell::kSize);
  auto cell = std::make_unique<BaseCell>();
  cell->SetPosition(at.origin.x + (at.size.width - BaseCell::kSize) / 2, at.origin.y + (at.size.height - BaseCell::kSize) / 2);
  cell->AddTo(root, 5);
  return cell;
}

// The reward helper works on lists, so the item goes in as a list of one and the first value is
// taken out; an empty result becomes an empty value.
ViewValue YearCellValue(const AwardEntry& item) {
  std::vector<ViewValue> one = RewardValuesAsIs({item});
  return one.empty() ? ViewValue() : std::move(one.front());
}

}  // namespace

// ------------------------------------------------------------------ the page

NewYearShoppingRender::~NewYearShoppingRender() = default;

// Days count from 1 and slots from 0; day 0 or a day past the showcase gives null, as does a slot
// that was not built.
ShoppingItemShowRender* NewYearShoppingRender::GetDay(int d) const {
  return d >= 1 && d <= festival_shops::kShowcaseDays ? days_[static_cast<size_t>(d - 1)].get() : nullptr;
}

void NewYearShoppingRender::InitView() {
  list_ = MakeRowList(GetView(), ph_list, "ph_shopping_right_list", festival_shop_ui::kTable, festival_shop_ui::kNewYearGoodsRow,
                      [] { return std::make_unique<ShoppingRightItemRender>(); });
  // Seven day slots two a row, in day order from the top left of their area.
  const LayoutRecord* slot = KitLayout(festival_shop_ui::kTable, festival_shop_ui::kNewYearDaySlot);
  auto area = ph_list.find("ph_shopping_days");
  // Without the view, the slot layout or the area, the slots stay null and OnFlush passes over
  // them.
  if (GetView() && slot && area != ph_list.end()) {
    const Rect& r = area->second;
    const float w = static_cast<float>(slot->w), h = static_cast<float>(slot->h);
    for (int d = 1; d <= festival_shops::kShowcaseDays; ++d) {
      auto day = std::make_unique<ShoppingItemShowRender>();
      day->SetUiConfig(*slot);
      // The index is the day number, which the slot later compares with the open day.
      day->SetIndex(d);
      // Day 4 falls in row 1, column 1. With slots 100 by 80 it stands 104 right of the area's
      // left edge and 2 * 84 = 168 below its top; day 7 stands alone in row 3.
      const int row = (d - 1) / 2, col = (d - 1) % 2;
      day->SetPosition(r.origin.x + static_cast<float>(col) * (w + 4), r.origin.y + r.size.height - static_cast<float>(row + 1) * (h + 4));
      day->Flush();
      day->AddTo(GetView(), 90);
      days_[static_cast<size_t>(d - 1)] = std::move(day);
    }
  }
  const std::vector<std::string>* dec = CommonNewActivityData::Instance ? CommonNewActivityData::Instance->GetChangeTabDec(GetName()) : nullptr;
  const int tab = GetToggleIndex();
  // The toggle index counts from 1, so tab 2 reads entry 1. No descriptions, or a tab outside
  // them, leaves the text empty.
  const std::string text = dec && tab >= 1 && static_cast<size_t>(tab) <= dec->size() ? (*dec)[static_cast<size_t>(tab - 1)] : "";
  // Empty text is passed on bare, without a colour tag around nothing.
  YearRich(node_t_list, "rich_new_year_shopping_desc", text.empty() ? "" : YearColoured("FFDF3C", text));
}

void NewYearShoppingRender::OnFlush() {
  const NewYearShoppingPageRecord* r = GetRecord();
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> goods;
    for (const NewYearGoodItem& g : r->itemData) goods.push_back(ViewValue::Object(g));
    list_->SetDataList(std::move(goods));
  }
  // Entry 0 is day 1. The loop stops at the shorter of the two, so extra entries are ignored and
  // slots without an entry keep what they had.
  for (size_t i = 0; i < r->itemShow.size() && i < days_.size(); ++i)
    if (days_[i]) days_[i]->SetData(ViewValue::Object(NewYearDayShow{r->itemShow[i], r->openDay}));
}

void NewYearShoppingRender::ReleaseCallBack() {
  list_.reset();
  for (auto& d : days_) d.reset();
}

// ------------------------------------------------------------------ a good

ShoppingRightItemRender::ShoppingRightItemRender() = default;
ShoppingRightItemRender::~ShoppingRightItemRender() = default;

void ShoppingRightItemRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_buy"), [this] { OnClickBuy(); }, true);
}

void ShoppingRightItemRender::OnFlush() {
  const auto* g = data_.AsObject<NewYearGoodItem>();
  if (!g) return;
  // Created on the first redraw that has data and reused afterwards, so redraws do not stack cells
  // on the row.
  if (!cell_) cell_ = YearMakeCell(GetView(), ph_list, "ph_item_cell");
  if (cell_) cell_->SetData(YearCellValue(g->cfg.item));
  // The id is tested before the lookup; with no id or no config the name line is left as it was.
  if (const ItemConfigRecord* cfg = g->cfg.item.id > 0 ? ItemData::Config(g->cfg.item.id) : nullptr)
    YearRich(node_t_list, "rich_item_name", YearColoured("FF8400", cfg->name));
  // The count left also picks the colour: green above 0, red otherwise.
  const int64_t left = LimitedRowLeft(g->cfg.personLimit, g->buyCount);
  YearRich(node_t_list, "rich_limit_num", YearText("LimitBuyDesc", left > 0 ? "27ee18" : "ff3c3c", left, g->cfg.personLimit));
  YearRich(node_t_list, "rich_original_price", YearText("OriginalPriceDesc", g->cfg.oldPrice));
  YearRich(node_t_list, "rich_special_price", YearText("SpecialPriceDesc", g->cfg.newPrice));
  YearRich(node_t_list, "rich_special_buy_left_num", YearText("LeftNumBuyDesc", LimitedRowLeft(g->cfg.discountCount, g->discountBuyCount)));
}

void ShoppingRightItemRender::OnClickBuy() {
  const auto* g = data_.AsObject<NewYearGoodItem>();
  if (!g || !CommonNewActivityCtrl::Instance) return;
  // Worked out at the press from the row's current data: 1 asks for the discounted purchase while
  // any are left, 0 for the ordinary one.
  const bool special = LimitedRowLeft(g->cfg.discountCount, g->discountBuyCount) > 0;
  CommonNewActivityCtrl::Instance->SendActivityProtocol(ViewName::CommonNewActivityView11, CTT::NewYearShopping, GetIndex(),
                                                        special ? 1 : 0);
}

// ------------------------------------------------------------------ a day of the showcase

ShoppingItemShowRender::ShoppingItemShowRender() = default;
ShoppingItemShowRender::~ShoppingItemShowRender() = default;

void ShoppingItemShowRender::OnFlush() {
  const auto* day = data_.AsObject<NewYearDayShow>();
  if (!day) return;
  if (!cell_) cell_ = YearMakeCell(GetView(), ph_list, "ph_item_ceil");
  const int d = GetIndex();
  YearRich(node_t_list, "rich_num", YearColoured("36FF00", YearText("DayShowDesc", d)));
  // With open day 3, days 1 and 2 get state 3, day 3 gets state 2 and the later days get state 1.
  state_ = d < day->openDay ? 3 : d == day->openDay ? 2 : 1;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->ListAt({"CommonActivityTab", "NewYearShopping", "StateName"}) : std::vector<std::string>{};
  // States count from 1 and names from 0; a list too short for the state gives an empty name
  // instead of a read past its end.
  const std::string name = static_cast<size_t>(state_) <= names.size() ? names[static_cast<size_t>(state_ - 1)] : "";
  YearRich(node_t_list, "rich_state", YearColoured("36FF00", name), true);
  if (cell_) cell_->SetData(YearCellValue(day->item));
}
