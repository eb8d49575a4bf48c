/*
 * Runs the investment page around one shared value, selectIndex, the 1-based day being shown.
 * InitView creates the cells and rows over their placeholders and connects the buttons; OnFlush
 * redraws all of them from the record, the entry and the current gear's configuration. A click on
 * a day or an arrow changes selectIndex and redraws at once. The free and claim buttons only send
 * a request, and the buy button only starts a purchase, so their results show when a later record
 * is drawn.
 */
#include "game/common_ot_activity/ot_tou_zi_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/rich_text_util.h"


namespace {

// A cell centred on a placeholder of `parent`.
template <class Cell>
std::unique_ptr<Cell> TouZiCellAt(const XuiPhList& phs, const std::string& ph, Node* parent, int z) {
  // Gives null when the placeholder or the parent is missing, so callers must test the result. The
  // position is the placeholder's middle less half a cell: for a placeholder at x 100, 100 wide,
  // and a cell of 80, x is 100 + 50 - 40 = 110.
  auto it = phs.find(ph);
  if (it == phs.end() || !parent) return nullptr;
  auto cell = std::make_unique<Cell>();
  const Rect r = it->second;
  cell->SetPosition(r.origin.x + r.size.width / 2 - BaseCell::kSize / 2, r.origin.y + r.size.height / 2 - BaseCell::kSize / 2);
  cell->AddTo(parent, z);
  return cell;
}

// The horizontal list over `ph` with items of the size of `item_ph` (or of `item_layout`).
std::unique_ptr<ListView> TouZiRowOver(const XuiPhList& phs, const char* ph, const char* item_ph, const LayoutRecord* item_layout,
                                  Node* parent, int z, ListView::RenderFactory factory) {
  auto it = phs.find(ph);
  if (it == phs.end() || !parent) return nullptr;
  // The layout is copied because its width and height may be replaced below, and the caller's
  // record must keep its own. The size of item_ph, where it exists, wins over the size in the
  // layout.
  LayoutRecord item = item_layout ? *item_layout : LayoutRecord{};
  if (!item_layout) item.kind = "layout";
  if (auto cell = phs.find(item_ph); cell != phs.end()) {
    item.w = cell->second.size.width;
    item.h = cell->second.size.height;
  }
  const Rect r = it->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               std::move(factory), &item);
  list->AddTo(parent, z);
  return list;
}

CommonFunc::AwardData TouZiCellRecord(const AwardEntry& a) { return {a.type, a.id, a.count, a.bind.value_or(0), 0, a.effect}; }

ViewValue TouZiAwardValue(const AwardEntry& a) {
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  return ViewValue::Object(TouZiCellRecord(a));
}

std::string TouZiText(const char* key, int64_t n) {
  return Language::Instance ? Language::Instance->FormatAt({"OTActivity", "CommonNewActivityView29", key}, n) : "";
}

void TouZiGray(Node* n, bool on) {
  if (n) n->setGray(on);
}

}  // namespace

// ----------------------------------------------------------------------------- SelectItemCell

void SelectItemCell::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "img_1"), [this] {
    const OtTouZiDay* d = data_.AsObject<OtTouZiDay>();
    // The page pointer is not owned. The page owns the strip that holds this cell, so the strip
    // must go no later than the page.
    if (d && d->view && d->cfg) d->view->OnSelectDayCell(this, d->cfg->index);
  });
}

// A claimed day is greyed and gets the YiLingQu text, any other day the WeiLingQu text. The day
// image is chosen by the configured index, so index 3 loads "txt_day_3".
void SelectItemCell::OnFlush() {
  const OtTouZiDay* d = data_.AsObject<OtTouZiDay>();
  if (!d || !d->cfg) return;
  for (const char* name : {"img_1", "img_day", "img_bg"}) TouZiGray(ot_page_parts::NodeOf(*this, name), d->is_receive);
  if (auto* day = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_day")))
    day->loadTexture(ResPath::GetOTActivity("txt_day_" + std::to_string(d->cfg->index)));
  if (RichText* state = ot_page_parts::Rich(*this, "rich_state")) {
    const std::string text = Language::Instance ? Language::Instance->TextAt({"OTActivity", d->is_receive ? "YiLingQu" : "WeiLingQu"}) : "";
    RichTextUtil::ParseRichText(state, text, kFontSize);
    XUI::RichTextSetCenter(state);
  }
}

void SelectItemCell::CreateSelectEffect() {
  Layout* v = GetView();
  auto frame = v ? XUI::CreateImageViewScale9(kFrameX, kFrameY, kFrameW, kFrameH, ResPath::GetOTActivity("yuan3"), Rect(10, 10, 10, 10))
                 : nullptr;
  // Reached both when the cell has no view and when the image could not be created. frame_ then
  // stays empty, which OnSelectChange allows for.
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  // With the anchor in the middle, kFrameX and kFrameY are the centre: the frame covers 0 to 76
  // across and 17 to 83 upwards. These settings must come before the move into addChild, which
  // leaves the local pointer empty.
  frame->setAnchorPoint({0.5f, 0.5f});
  frame->setStandIn(StandIn::Frame);  // without its art, a border around the day, never a fill over it
  frame_ = v->addChild(std::move(frame), kFrameZ);
}

void SelectItemCell::OnSelectChange(bool is_select) {
  if (Node* f = frame_.get()) f->setVisible(is_select);
}

// -------------------------------------------------------------------------------- OTTouZiView

void OTTouZiView::InitView() {
  Layout* root = GetView();
  free_cell_ = TouZiCellAt<OTTouZiFreeItem>(ph_list, "ph_free_cell", root, kFreeZ);
  if (free_cell_) {
    free_cell_->SetIsShowTips(true);
    free_cell_->SetClickCallBack([this](BaseRender*) { OnClickFree(); });
  }
  award_row_ = TouZiRowOver(ph_list, "ph_award_item_list", "ph_award_item_cell", nullptr, root, kRowZ,
                       [] { return std::make_unique<TouZiItemCell>(); });
  // The placeholder's rectangle is kept because CentreAwardRow moves the row. Each centring starts
  // from this fixed area, so the shifts do not add up.
  if (auto it = ph_list.find("ph_award_item_list"); it != ph_list.end()) award_ph_ = it->second;
  const LayoutRecord* day_layout = ot_page_parts::RowLayout(kDayLayout);
  // A missing layout is logged but does not stop the page: the strip is still built, with its item
  // size taken from "ph_select_cell" if that exists.
  if (!day_layout) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kDayLayout);
  day_row_ = TouZiRowOver(ph_list, "ph_select_list", "ph_select_cell", day_layout, root, kRowZ,
                     [] { return std::make_unique<SelectItemCell>(); });
  if (day_row_) day_row_->SetSelectCallBack([this](BaseRender* cell, int index) { OnSelectDayCell(cell, index); });
  // Placeholder names count from 1 and the array from 0, so "ph_item_1" goes to element 0. A
  // missing placeholder leaves a null element, which OnFlush skips.
  for (int i = 1; i <= kShowCells; ++i) show_cells_[i - 1] = TouZiCellAt<BaseCell>(ph_list, "ph_item_" + std::to_string(i), root, kShowZ);
  selectIndex = 1;
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_buy"), [this] { OnClickBuy(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_receive"), [this] { OnClickReceive(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_left"), [this] { OnClickLeft(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_right"), [this] { OnClickRight(); }, true);
  selectCallBack = [this] {
    // With no record yet there is no day to choose; the first record selects today in OnFlush
    // instead.
    if (!record()) return;
    SelectToday();
    OnFlush();
  };
}

void OTTouZiView::ReleaseCallBack() {
  // The callback captures this page, so it is dropped together with the widgets it would redraw.
  selectCallBack = nullptr;
  free_cell_.reset();
  award_row_.reset();
  day_row_.reset();
  for (auto& c : show_cells_) c.reset();
}

// Gears are numbered from 1, and a missing entry or nGear means gear 1. Gear 2 reads element 1 of
// the configuration; a gear below 1 or beyond the end gives null. The result points into the
// configuration and is fetched afresh for each use.
const OtInvestGear* OTTouZiView::Gear() const {
  const OtInvestEntry* e = Entry<OtInvestEntry>();
  const OtInvestConfig* c = Config<OtInvestConfig>();
  const int32_t gear = e ? e->nGear.value_or(1) : 1;
  if (!c || gear < 1 || static_cast<size_t>(gear) > c->size()) return nullptr;
  return &(*c)[static_cast<size_t>(gear) - 1];
}

int OTTouZiView::Days() const {
  const OtInvestGear* g = Gear();
  return g ? static_cast<int>(g->list.size()) : 0;
}

void OTTouZiView::SelectToday() {
  const OtInvestEntry* e = Entry<OtInvestEntry>();
  const int today = e ? e->configIndex.value_or(1) : 1;
  // The upper bound is at least 1 because std::clamp needs its lower bound not to exceed the upper
  // one. In a plan of 7 days, day 9 becomes 7; with no plan the result is 1.
  selectIndex = std::clamp(today, 1, std::max(1, Days()));
}

// Shared by the strip, the day cells and both arrows. The cell argument is unused, so the arrows
// pass null. A day outside the plan is ignored, and with no plan that is every day.
void OTTouZiView::OnSelectDayCell(BaseRender*, int day) {
  if (day < 1 || day > Days()) return;
  selectIndex = day;
  OnFlush();
}

void OTTouZiView::OnFlush() {
  const OtInvestRecord* r = Record<OtInvestRecord>();
  const OtInvestEntry* e = Entry<OtInvestEntry>();
  if (!r || !e) return;
  // Runs once for each new entry number, while redraws caused by choosing a day skip it. A
  // seen_entry_ of 0 means nothing has been drawn yet, so only the first record moves the
  // selection to today; later ones leave the player's day alone.
  if (EntryNumber() != seen_entry_) {
    // A record of the plan's tab: what was paid for has been delivered, or will not be.
    if (seen_entry_ == 0) SelectToday();
    // Stored before the gear is checked, so a record without a usable plan still counts as seen
    // and still settles the purchase.
    seen_entry_ = EntryNumber();
    PurchaseSettled(ChargeRmbId::FestivalsGift);
  }
  const OtInvestGear* gear = Gear();
  if (!gear) {
    // Logged once per page object, since OnFlush can pass here many times with the same missing
    // gear.
    if (!logged_gear_) DebugLog("operation investment plan ", viewname, " act ", act_type, ": no plan for gear ", e->nGear.value_or(1));
    logged_gear_ = true;
    return;
  }
  const int days = static_cast<int>(gear->list.size());
  // Clamped again because the gear may have changed to a plan with fewer days than the one the day
  // was chosen in.
  selectIndex = std::clamp(selectIndex, 1, std::max(1, days));
  const OtInvestDay* day = days > 0 ? &gear->list[static_cast<size_t>(selectIndex) - 1] : nullptr;
  // receiveList is read by day number less one, so day 3 reads element 2. A day past the end of
  // the list counts as unclaimed, which lets the list be shorter than the plan.
  auto claimed = [&](int d) { return d >= 1 && static_cast<size_t>(d) <= r->receiveList.size() && r->receiveList[d - 1] != 0; };

  if (award_row_) {
    std::vector<ViewValue> awards;
    if (day)
      for (const AwardEntry& a : day->actAwards) awards.push_back(TouZiAwardValue(a));
    // The count must be taken before the vector is moved into the list on the next line.
    CentreAwardRow(awards.size());
    award_row_->SetDataList(std::move(awards));
  }
  // These cells show days 1 to 7 whatever day is selected. In a plan of 5 days cells 6 and 7 are
  // cleared, so nothing from a longer plan stays in them.
  for (int i = 1; i <= kShowCells; ++i) {
    BaseCell* cell = show_cells_[i - 1].get();
    if (!cell) continue;
    const OtInvestDay* d = i <= days ? &gear->list[static_cast<size_t>(i) - 1] : nullptr;
    if (d && !d->showAwards.empty()) cell->SetData(TouZiCellRecord(d->showAwards.front()));
    else cell->ClearData();
  }
  if (day_row_) {
    std::vector<ViewValue> cells;
    for (int i = 1; i <= days; ++i)
      cells.push_back(ViewValue::Object(OtTouZiDay{&gear->list[static_cast<size_t>(i) - 1], claimed(i), e->buyFlag.value_or(0), this}));
    day_row_->SetDataList(std::move(cells));
    // The selection follows the new data, so the index refers to the days just set. An empty plan
    // has no day to select.
    if (days > 0) day_row_->ChangeToIndex(selectIndex);
  }
  const bool free_taken = e->freeList.value_or(0) != 0;
  if (free_cell_) {
    if (day && !day->freeAwards.empty()) {
      const AwardEntry& a = day->freeAwards.front();
      // The award comes from the selected day but the index is today's, so looking through other
      // days does not change which day is claimed.
      free_cell_->SetData(OtTouZiFree{a.id, a.count, a.bind.value_or(0), free_taken, e->configIndex.value_or(1), viewname, act_type});
    } else {
      free_cell_->ClearData();
    }
    XUI::SetButtonEffect(free_cell_->GetView(), !free_taken);
    TouZiGray(free_cell_->GetView(), free_taken);
  }
  if (Node* mark = ot_page_parts::NodeOf(*this, "img_free_item")) {
    mark->setVisible(free_taken);
    TouZiGray(mark, free_taken);
  }
  TouZiGray(ot_page_parts::NodeOf(*this, "img_bg"), free_taken);
  if (RichText* tip = ot_page_parts::Rich(*this, "rich_tip")) RichTextUtil::ParseRichText(tip, TouZiText("TouziTips", selectIndex), kFontSize);
  if (RichText* price = ot_page_parts::Rich(*this, "rich_price")) RichTextUtil::ParseRichText(price, TouZiText("TouziPrice", gear->rmbPrice), kFontSize);
  TouZiGray(ot_page_parts::NodeOf(*this, "btn_receive"), claimed(selectIndex));
  XUI::SetButtonEnabled(ot_page_parts::NodeOf(*this, "btn_buy"), e->buyFlag.value_or(0) <= 0);
}

// Narrows the used width to the awards and shifts the row by half of what is left. In an area 400
// wide, three items of 80 use 240 and move 80 to the right; six would need 480, are held to 400
// and do not move. The cell size stands in when the list reports no item width.
void OTTouZiView::CentreAwardRow(size_t count) {
  ScrollView* v = award_row_ ? award_row_->GetView() : nullptr;
  if (!v) return;
  const float item = award_row_->GetItemSize().width > 0 ? award_row_->GetItemSize().width : BaseCell::kSize;
  const float width = std::min(award_ph_.size.width, item * static_cast<float>(count));
  v->setPosition(award_ph_.origin.x + (award_ph_.size.width - width) / 2, award_ph_.origin.y);
}

void OTTouZiView::OnClickFree() {
  const OtInvestEntry* e = Entry<OtInvestEntry>();
  // A free award already marked as taken in the entry sends nothing.
  if (!e || e->freeList.value_or(0) != 0 || !CommonOTActivityCtrl::Instance) return;
  // Free and claim requests share one call and differ in the third argument. This one carries
  // today's day, the claim below carries the selected day.
  CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, kParamFree, e->configIndex.value_or(1));
}

void OTTouZiView::OnClickReceive() {
  if (!record() || !CommonOTActivityCtrl::Instance) return;
  CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, kParamClaim, selectIndex);
}

void OTTouZiView::OnClickBuy() {
  const OtInvestEntry* e = Entry<OtInvestEntry>();
  const OtInvestGear* gear = Gear();
  // The bought flag is tested here as well as in the button state, and without a gear there is no
  // price to ask for.
  if (!e || !gear || e->buyFlag.value_or(0) > 0) return;
  RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, gear->rmbPrice);
}

void OTTouZiView::OnClickLeft() {
  // The arrows stop at the first and last day and do not wrap around.
  if (selectIndex > 1) OnSelectDayCell(nullptr, selectIndex - 1);
}

void OTTouZiView::OnClickRight() {
  if (selectIndex < Days()) OnSelectDayCell(nullptr, selectIndex + 1);
}
