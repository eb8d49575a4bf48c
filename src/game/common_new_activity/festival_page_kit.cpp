/*
 * Holds the helpers that festival pages share: claim button looks, reward strips and grids, inner
 * tabs, countdowns, row lists, routes to other windows, and the arithmetic behind limits, prices
 * and progress bars. Most are free functions that take the page's nodes and data and keep nothing
 * between calls. The inner tabs, the quantity stepper and the refresh confirmation do hold state,
 * so a page keeps one object of each for as long as it needs that state. Functions that build
 * widgets hand ownership to the caller and return null when there is nowhere to put them.
 */
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/six_one_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "config/core/config_manager.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_host_views.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

// ---------------------------------------------------------------------------- claim looks

const FestivalClaimState& FestivalClaimLook::For(int state) const {
  // The first entry with the state wins, so a duplicate further down is never reached. A state
  // that is not listed gets the fallback look. The returned reference points into the look itself
  // and must not outlive it.
  for (const auto& [s, look] : states)
    if (s == state) return look;
  return other;
}

// Either node may be null. Visibility, glow and mark are written on each call, while enabled,
// image and title are optional: when a look leaves one out, the button keeps what an earlier state
// gave it. A look for reused rows should therefore set such a field in every state where the
// button is visible.
void ApplyClaimLook(const FestivalClaimLook& look, int state, Node* button, Node* mark) {
  const FestivalClaimState& s = look.For(state);
  if (button) {
    button->setVisible(s.shown);
    if (s.enabled) XUI::SetButtonEnabled(button, *s.enabled);
    // Art and title exist only on a real Button; any other node still gets the visibility, enabled
    // state and glow.
    if (auto* b = dynamic_cast<Button*>(button)) {
      if (s.image) b->loadTextures(*s.image);
      if (s.title) b->setTitleText(*s.title);
    }
    XUI::SetButtonEffect(button, s.glow, s.glow_effect);
  }
  if (mark) mark->setVisible(s.mark);
}

namespace festival_looks {
namespace {
std::string CommonText(const char* key) { return Language::Instance ? Language::Instance->Text("Common", key) : ""; }
}  // namespace

// Built once and kept, which works because it holds image paths and no language text. It sets
// neither enabled nor title, so those stay as the row's layout has them.
const FestivalClaimLook& TargetRow() {
  static const FestivalClaimLook look = [] {
    FestivalClaimLook l;
    l.states.push_back({GameEnum::SERVER_CANRECEIVED, {.shown = true, .image = ResPath::GetFButtonImg("get"), .glow = true}});
    l.states.push_back({GameEnum::SERVER_ALREADYRECEIVED, {.shown = false, .glow = false, .mark = true}});
    l.other = {.shown = true, .image = ResPath::GetFButtonImg("046"), .glow = false};
    return l;
  }();
  return look;
}

// Each call rewrites one shared object and returns a reference to it. Apply the look right away
// instead of storing the reference, because the next call changes what it shows.
const FestivalClaimLook& TitledRow() {
  // Texts are read at each use: the text tables may load after the first page is made.
  static FestivalClaimLook look;
  look.states = {
      {GameEnum::SERVER_CANRECEIVED, {.shown = true, .enabled = true, .title = CommonText("LingQuJiangLi"), .glow = true}},
      {GameEnum::SERVER_ALREADYRECEIVED, {.shown = false, .enabled = false, .title = std::string(), .glow = false, .mark = true}},
  };
  look.other = {.shown = true, .enabled = false, .title = CommonText("WEIDACHENG"), .glow = false};
  return look;
}

// Here SERVER_UNRECEIVED is the state that enables the button, unlike the two row looks above,
// which light up on SERVER_CANRECEIVED. Choose the look by what the record's state field holds. It
// has no marked state, so a mark passed along is governed by the default.
const FestivalClaimLook& TitledButton() {
  static FestivalClaimLook look;
  look.states = {{GameEnum::SERVER_UNRECEIVED,
                  {.shown = true, .enabled = true, .title = CommonText("LingQuJiangLi"), .glow = true, .glow_effect = kActNowEffect}}};
  look.other = {.shown = true, .enabled = false, .title = CommonText("YiLingQu"), .glow = false};
  return look;
}
}  // namespace festival_looks

// ---------------------------------------------------------------------------- reward strips

std::unique_ptr<ListView> MakeRewardStrip(Node* parent, const Rect& area, ListView::RenderFactory factory,
                                          const RewardStripStyle& style) {
  if (!parent) return nullptr;
  LayoutRecord cell;
  cell.kind = "layout";
  cell.w = style.item_width;
  cell.h = style.item_height;
  auto list = ListView::Create(area.origin.x, area.origin.y, area.size.width, area.size.height,
                               ScrollDirection::Horizontal, std::move(factory), &cell);
  list->SetItemsInterval(style.gap);
  list->SetCentred(style.centred);
  if (style.spread) list->SetDelayCreateCount(1);
  list->AddTo(parent, style.z);
  return list;
}

// The item type is registered before any value is wrapped, so that cells can recognise the
// AwardData object they are handed. The list is converted as a whole, with the three flags passed
// through unchanged.
std::vector<ViewValue> RewardValues(const std::vector<AwardEntry>& awards, bool f1, bool f2, bool f3) {
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> out;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, f1, f2, f3)) out.push_back(ViewValue::Object(a));
  return out;
}

// Converts every award in a call of its own, so the conversion cannot sort or merge across entries
// and the result keeps the order of the input. An award that converts to nothing is dropped, which
// means the result can be shorter and its indexes need not match those of the input.
std::vector<ViewValue> RewardValuesAsIs(const std::vector<AwardEntry>& awards) {
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> out;
  for (const AwardEntry& e : awards) {
    const std::vector<CommonFunc::AwardData> one = CommonFunc::ChangeDataListByParam({e}, false, false, false);
    if (!one.empty()) out.push_back(ViewValue::Object(one.front()));
  }
  return out;
}

// The gap between items is not added here, so width_per_item has to include it: 5 items at 80 give
// a content width of 400. The layout is requested after the new size is in place.
void SizeStripToItems(ListView& list, float width_per_item, float height) {
  if (ScrollView* v = list.GetView()) v->setContentSize(Size(width_per_item * static_cast<float>(list.GetCount()), height));
  list.RequestLayout();
}

// ---------------------------------------------------------------------------- six cells

std::vector<int> ArrangeSixCells(size_t award_count) {
  // Returns cell numbers counted from 1. Four awards get cells 2, 4, 5 and 6, which in rows of
  // three is one in the middle above a full row. Other counts fill from cell 1, so 5 awards take 1
  // to 5, and 9 take 1 to 6 with the last three left out.
  if (award_count == 4) return {2, 4, 5, 6};
  std::vector<int> cells;
  for (size_t k = 0; k < award_count && k < 6; ++k) cells.push_back(static_cast<int>(k + 1));
  return cells;
}

// Turns the numbers from ArrangeSixCells into keys counted from 0: four awards land on keys 1, 3,
// 4 and 5. Cells without an award have no key at all. Indexing cells[k] stays in range because no
// more places are returned than there are awards.
std::map<int, ViewValue> SixCellData(const std::vector<ViewValue>& cells) {
  std::map<int, ViewValue> out;
  const std::vector<int> at = ArrangeSixCells(cells.size());
  for (size_t k = 0; k < at.size(); ++k) out[at[k] - 1] = cells[k];
  return out;
}

// The cells divide the area evenly, so an area of 300 by 200 gives cells of 100 by 100. Three
// columns and two rows must agree with the arrangement in ArrangeSixCells.
std::unique_ptr<BaseGrid> MakeSixCellGrid(Node* parent, const Rect& area, int z) {
  if (!parent) return nullptr;
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = 6;
  p.col = 3;
  p.row = 2;
  p.w = area.size.width / 3;
  p.h = area.size.height / 2;
  p.itemRender = [] { return std::make_unique<BaseCell>(); };
  grid->CreateCells(p);
  grid->AddTo(parent, area.origin.x, area.origin.y, z);
  return grid;
}

// ---------------------------------------------------------------------------- card strips

CardStripPlace CardStripPlaceFor(int card_count) {
  // One or two cards are centred, two with a wide gap of 65. Four use a gap of 50 from the start
  // edge; 3 cards, 5 or more, and 0 fall to the default.
  switch (card_count) {
    case 1: return {3, true};
    case 2: return {65, true};
    case 4: return {50, false};
    default: return {3, false};
  }
}

// Can be called again whenever the card count changes: gap, centring and x are all set anew, so
// nothing remains from the previous count. The y position is left alone.
void PlaceCardStrip(ListView& list, const Rect& area, int card_count) {
  const CardStripPlace p = CardStripPlaceFor(card_count);
  list.SetItemsInterval(p.gap);
  list.SetCentred(p.centred);
  if (ScrollView* v = list.GetView()) v->setPositionX(area.origin.x);
}

// ---------------------------------------------------------------------------- inner tabs

FestivalInnerTabs::~FestivalInnerTabs() = default;

// The view is detached from its parent before the bar that owns it goes. The selection is
// deliberately not reset here, since Build carries it over.
void FestivalInnerTabs::Clear() {
  if (bar_ && bar_->GetView()) bar_->GetView()->removeFromParent();
  bar_.reset();
  names_.clear();
}

void FestivalInnerTabs::Build(Node* parent, const std::vector<std::string>& names, const Style& style, SelectFn on_select) {
  const int keep = selected_;
  Clear();
  names_ = names;
  if (!parent || names.empty()) {
    selected_ = 0;
    return;
  }
  // A rebuild keeps the player's tab if it still exists: with tab 3 selected, four names keep 3
  // and two names fall back to 1. Tabs count from 1, and 0 means there are none.
  selected_ = keep >= 1 && keep <= Count() ? keep : 1;
  bar_ = std::make_unique<Tabbar>();
  bar_->SetSpaceInterval(style.spacing);
  // A toggle without art stands in wide enough for its name, clear of the next toggle's overlap.
  size_t longest = 0;
  for (const std::string& n : names) {
    size_t chars = 0;
    // Counts characters, not bytes, in UTF-8 text: continuation bytes have the top bits 10 and are
    // skipped, so a three-byte character counts once.
    for (unsigned char ch : n) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
    longest = std::max(longest, chars);
  }
  // Allows 20 per character plus 24, and adds back the overlap when spacing is negative: 4
  // characters at spacing -10 give 80 + 24 + 10 = 114. Positive spacing adds nothing, and the
  // default width is the minimum.
  const float fit = static_cast<float>(longest) * 20 + 24 - std::min(style.spacing, 0.f);
  bar_->SetStandInToggleSize(Size(std::max(kDefaultToggleSize.width, fit), kDefaultToggleSize.height));
  bar_->CreateWithNameList(
      parent, style.x, style.y,
      [this, on_select = std::move(on_select)](int tab) {
        // Stored before the handler runs, so a page that asks for the selection inside on_select
        // gets the new tab. The callback captures this, so the object must stay at its address
        // while the bar exists.
        selected_ = tab;
        if (on_select) on_select(tab);
      },
      names, false, style.button_image.empty() ? ResPath::GetTabbarBtn("btn_020") : style.button_image);
  bar_->ChangeToIndex(selected_);
}

// Does nothing before Build has made a bar. Every toggle is written, which clears old dots; tab 2
// reads dots[1], and tabs beyond the end of the vector get none. A lone tab shows no dot, whatever
// the vector says.
void FestivalInnerTabs::SetDots(const std::vector<bool>& dots) {
  if (!bar_) return;
  const bool any = Count() >= 2;
  for (int k = 1; k <= Count(); ++k)
    bar_->SetRemindByIndex(k, any && static_cast<size_t>(k) <= dots.size() && dots[static_cast<size_t>(k - 1)]);
}

// ---------------------------------------------------------------------------- shapes

bool ShapeChanged(FestivalShape& built, FestivalShape now) {
  // Marks the new shape as built before comparing, so a stored shape that was never built differs
  // from it and the first call reports a change, even when the page's content is empty.
  now.built = true;
  if (built == now) return false;
  built = std::move(now);
  return true;
}

// ---------------------------------------------------------------------------- host lines

void WriteHostTotalLine(const CommonActivityRender& page, const std::string& text, float size) {
  // The line belongs to the host window, not to the page, so it is looked up in the parent's
  // nodes; a host without it is passed over silently.
  const XuiNodeList* host = page.GetParentNodeTree();
  if (!host) return;
  if (auto* line = KitWidget<RichText>(*host, "rich_total_num")) RichTextUtil::ParseRichText(line, text, size);
}

// ---------------------------------------------------------------------------- player names

void SetPlayerName(Node* node, std::string_view name, float size) {
  // A player's name may contain characters that rich text reads as markup, so it is escaped before
  // parsing. A Label shows its string as it is and gets the raw name.
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, RichTextUtil::EscapeRichText(name), size);
    return;
  }
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(std::string(name));
}

// ---------------------------------------------------------------------------- countdowns

TimeUtil::DHMS VisibleCountdown::Split(Form form, int64_t seconds) {
  // For 90061 seconds, which is 1 day, 1 hour, 1 minute and 1 second, HMS drops the day and shows
  // 1:01:01, while HMSDaysInHours shows 25:01:01. The days must be added to the hours before they
  // are zeroed.
  TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(seconds);
  switch (form) {
    case Form::DaysHMS: break;
    case Form::HMS: t.day = 0; break;
    case Form::HMSDaysInHours:
      t.hour += t.day * 24;
      t.day = 0;
      break;
  }
  return t;
}

void VisibleCountdown::Write(int64_t seconds, const WriteFn& write) const {
  if (write) write(Split(form_, seconds));
}

// Skips the work while the page is hidden and returns false, so text can be stale when the page is
// shown again; Write refreshes it without looking at visibility.
bool VisibleCountdown::Tick(const Node* root, int64_t seconds, const WriteFn& write) const {
  if (!root || !root->isVisible()) return false;
  Write(seconds, write);
  return true;
}

// ---------------------------------------------------------------------------- row lists

std::unique_ptr<ListView> MakeRowList(Node* root, const XuiPhList& ph, const char* area, std::string_view table,
                                      int row_layout, ListView::RenderFactory factory, float gap) {
  // Null when the layout has no placeholder of that name, so callers have to check the list before
  // using it.
  auto it = ph.find(area);
  if (!root || it == ph.end()) return nullptr;
  const Rect& r = it->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               std::move(factory), KitLayout(table, row_layout));
  list->SetItemsInterval(gap);
  list->SetDelayCreateCount(1);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(root, 100);
  return list;
}

// ---------------------------------------------------------------------------- routes

int SpendMoreTab(int view) {
  switch (view) {
    case 4: return TabIndex::common_new_tab_6;
    case 6: return TabIndex::common_new_tab_10;
    case 8: return TabIndex::common_new_tab_2;
    default: return TabIndex::common_new_tab_4;
  }
}

void OpenSpendMore(std::string_view host_view) {
  if (!ViewManager::Instance) return;
  // View 2 goes straight to the Explore window. For the others the host and its return tab are set
  // on the count window before it opens: view 6 leads back to common_new_tab_10, and a view that
  // SpendMoreTab does not list to common_new_tab_4.
  const int view = FestivalViewNumber(host_view);
  if (view == 2) {
    ViewManager::Instance->Open(ViewName::Explore);
    return;
  }
  // The count window leads back to the tab where the gold is spent.
  if (SixOneCtrl::Instance && SixOneCtrl::Instance->treasure_count_view)
    SixOneCtrl::Instance->treasure_count_view->SetName(host_view, SpendMoreTab(view));
  ViewManager::Instance->Open(ViewName::SixOneTreasureCountGet);
}

void CloseHost(const CommonActivityRender& page) {
  if (ViewManager::Instance) ViewManager::Instance->Close(page.GetName());
}

// ---------------------------------------------------------------------------- widgets by name

Node* KitNode(const XuiNodeList& nodes, std::string_view name) {
  auto it = nodes.find(std::string(name));
  return it == nodes.end() ? nullptr : it->second.get();
}

const LayoutRecord* KitLayout(std::string_view table, int index) {
  LayoutTablePtr t = ConfigManager::Instance ? ConfigManager::Instance->GetUiConfig(table).As<LayoutTable>() : nullptr;
  return t ? t->Get(index) : nullptr;
}

// ---------------------------------------------------------------------------- limited rows

int64_t LimitedRowLeft(int64_t limit, int64_t bought) { return std::max<int64_t>(0, limit - bought); }

// Gives no text until both the limit and the bought count are known, so the caller can tell "not
// loaded" from "none left". With a limit of 5 and 2 bought the template gets 3, then 5 if
// with_limit is set. Buying past the limit counts as 0 left, and the left template serves again
// when there is no separate one for none.
std::optional<std::string> LimitedRowText(std::optional<int64_t> limit, std::optional<int64_t> bought,
                                          const LimitedRowTexts& texts) {
  if (!limit || !bought) return std::nullopt;
  const int64_t left = LimitedRowLeft(*limit, *bought);
  const bool any = left > 0;
  const std::string& tmpl = any || texts.none.empty() ? texts.left : texts.none;
  std::string text = texts.with_limit ? FormatText(tmpl, left, *limit) : FormatText(tmpl, left);
  if (const char* colour = any ? texts.left_colour : texts.none_colour) text = Str("{wordcolor;", colour, ";", text, "}");
  return text;
}

// ---------------------------------------------------------------------------- stage shops

StageShown StageShow(int stages, int bought) {
  // Shows the next stage to buy, counted from 1. With 3 stages, 1 bought gives stage 2 with 2
  // left; 3 bought stays on stage 3 with 0 left and is finished. Zero stages also count as
  // finished.
  const int s = std::max(0, stages);
  const int b = std::max(0, bought);
  return {b < s ? b + 1 : s, std::max(0, s - b), b >= s};
}

// ---------------------------------------------------------------------------- price lines

FlashSalePriceLines FlashSalePrices(int64_t old_price, int64_t price, int type) {
  FlashSalePriceLines out;
  if (Language::Instance) {
    // An old price of -1 means the good has no former price: the line says so in words and the
    // money icon is hidden. The branch without language tables applies the same test, so the icon
    // does not depend on the texts.
    if (std::to_string(old_price) == "-1") {
      out.old_line = Language::Instance->Format("MergeServer", "OldPrice", Language::Instance->Text("OperateActivity", "NotSell"));
      out.old_icon_shown = false;
    } else {
      out.old_line = Language::Instance->Format("MergeServer", "OldPrice", old_price);
    }
    out.new_line = Language::Instance->Format("MergeServer", "NewPrice", price);
  } else {
    out.old_icon_shown = std::to_string(old_price) != "-1";
  }
  out.icon = ResPath::GetFCommon(type >= 0 ? Str("money_", type) : std::string("money_3"));
  return out;
}

// ---------------------------------------------------------------------------- quantity stepper

void QuantityStepper::SetBounds(int64_t affordable, int64_t cap) {
  // Negative bounds become 0. The current value is not touched here; the steps below apply the new
  // bounds when they run.
  affordable_ = std::max<int64_t>(0, affordable);
  cap_ = std::max<int64_t>(0, cap);
}
int64_t QuantityStepper::Max() { return value_ = std::min(cap_, affordable_); }
int64_t QuantityStepper::Plus() { return value_ = std::min(cap_, value_ + 1); }
int64_t QuantityStepper::Minus() { return value_ = std::max<int64_t>(0, value_ - 1); }
int64_t QuantityStepper::Typed(int64_t number) {
  // The typed number is first held between 0 and kHighestTyped, then cut to the cap, so a negative
  // entry gives 0 and a cap of 0 always gives 0.
  return value_ = std::min(cap_, std::clamp<int64_t>(number, 0, kHighestTyped));
}

// ---------------------------------------------------------------------------- refresh confirmation

RefreshConfirm::RefreshConfirm() = default;
RefreshConfirm::~RefreshConfirm() { Release(); }

void RefreshConfirm::Ask(const std::string& text, std::function<void()> on_ok) {
  // Once the player has ticked the box and pressed OK, later calls run the action at once with no
  // dialog. The flag lasts as long as this object and survives Release.
  if (no_longer_) {
    if (on_ok) on_ok();
    return;
  }
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true);
  }
  alert_->SetLableString(text);
  Alert* alert = alert_.get();
  // The dialog is reused, so each Ask replaces its text and its OK action. The captured pointer is
  // compared with the current dialog before it is read, so the box of a dialog that Release has
  // already dropped is not touched.
  alert_->SetOkFunc([this, alert, on_ok = std::move(on_ok)] {
    // The OK closes the dialog first; its box is read as it stood at the press.
    if (alert == alert_.get() && alert->GetIsNolongerTips()) no_longer_ = true;
    if (on_ok) on_ok();
  });
  alert_->Open();
}

void RefreshConfirm::Release() {
  // DeleteMe runs while the object still exists, and the reset then frees it. Calling Release
  // twice is harmless, as the second call finds no dialog.
  if (alert_) alert_->DeleteMe();
  alert_.reset();
}

// ---------------------------------------------------------------------------- milestone bars

float MilestoneFill(const std::vector<int64_t>& targets, int64_t value) {
  // Each target owns an equal share of the bar, whatever its distance from the last. With targets
  // 10, 50 and 100 and a value of 30, the first third is full and the second is half full, giving
  // 0.5. Targets must be in ascending order, because each partial share is measured from the
  // target before it.
  if (targets.empty()) return 0;
  const double segment = 1.0 / static_cast<double>(targets.size());
  double filled = 0;
  int64_t previous = 0;
  for (int64_t target : targets) {
    if (value >= target)
      filled += segment;
    else if (value > previous)  // then target > previous: no division by zero
      filled += segment * static_cast<double>(value - previous) / static_cast<double>(target - previous);
    previous = target;
  }
  // Adding up rounded fractions can end slightly above 1, so the result is capped.
  return static_cast<float>(std::min(filled, 1.0));
}
