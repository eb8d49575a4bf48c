/*
 * Builds the daily recharge window, its tab bar and its list rows from the model that
 * ChargeEveryDayCtrl holds. LoadCallBack makes the bar once and each tab's content when that tab's
 * layout loads; later flushes replace the lists' data with fresh rows from the model. A row takes
 * both its look and its right to claim from RowCode, and a claim leaves as a request through the
 * controller without touching the row. ReleaseCallBack empties the owning pointers, and their
 * being null is what makes the next load build everything again.
 */
#include "game/charge_everyday/charge_every_day_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr float kEveryDayRowSpace = 6;
// Only feeds the centring sum in AwardInfoListRender::OnFlush and resizes no cell, so it has to
// match the width at which the cells are drawn.
constexpr float kEveryDayCellSize = 80;
constexpr float kEveryDayCellSpace = 8;
constexpr int kEveryDayListZ = 10;

// Null while the controller or its model does not exist, so each caller checks the result before
// use.
ChargeEveryDayData* EveryDayModel() {
  return ChargeEveryDayCtrl::Instance ? ChargeEveryDayCtrl::Instance->data.get() : nullptr;
}

}  // namespace

// ---- ChargeEveryDayGridCell ----

ChargeEveryDayGridCell::ChargeEveryDayGridCell() { SetShowQualityEffect(true); }

void ChargeEveryDayGridCell::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetFCharge("img_frame"));
}

// ---- AwardInfoListRender ----

AwardInfoListRender::AwardInfoListRender() = default;
AwardInfoListRender::~AwardInfoListRender() = default;

// Reduces both row kinds to one code that the button, the claimed mark and the click handler
// share. A value of neither kind reads 0 and so can't be claimed.
int AwardInfoListRender::RowCode(const ViewValue& data) {
  if (const auto* r = data.AsObject<ChargeEveryDayData::HaoLiRow>()) {
    // The claimed state is tested first: a row with GetState 1 and ChargeState 1 reads 2, not 1.
    if (r->GetState == 1) return 2;
    return r->ChargeState == 1 ? 1 : 0;
  }
  if (const auto* g = data.AsObject<ChargeEveryDayData::GradeRow>()) {
    const ChargeEveryDayData* m = EveryDayModel();
    // A grade is measured against the model's count at the time of the call, not one stored in the
    // row. With yb 500, a count of 300 gives 0 whatever the state; a count of 500 gives 1 for
    // state 0 and 2 for any other state. A missing model counts as 0.
    if ((m ? m->GetEveryDayChargeCount() : 0) < g->yb) return 0;
    return g->state == 0 ? 1 : 2;
  }
  return 0;
}

void AwardInfoListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto at = ph_list.find("ph_award_item_list");
  // OnFlush looks up the same place with the same fallback to centre the cells, so the two must be
  // changed together.
  const Rect r = at != ph_list.end() ? at->second : Rect(180, 15, 360, 80);
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  awards_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<ChargeEveryDayGridCell>(); });
  awards_->SetItemsInterval(kEveryDayCellSpace);
  awards_->AddTo(view, kEveryDayListZ);
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_draw"), [this] { OnClickDraw(); }, true);
}

void AwardInfoListRender::OnFlush() {
  const auto* haoli = data_.AsObject<ChargeEveryDayData::HaoLiRow>();
  const auto* grade = data_.AsObject<ChargeEveryDayData::GradeRow>();
  if (!haoli && !grade) return;
  const int index = haoli ? haoli->index : grade->index;
  // The layout decides the label, not the row type, because three-day and single gear rows are
  // both HaoLiRow. A layout with lbl_money gets the amount; lbl_day is looked for only when
  // lbl_money is absent.
  if (auto* money = XUI::Child<Label>(node_t_list, "lbl_money")) {
    money->setString(std::to_string(haoli ? haoli->yb : grade->yb));
  } else if (auto* day = XUI::Child<Label>(node_t_list, "lbl_day")) {
    day->setString(Language::Instance ? Language::Instance->Format("Welfare", "SignInDay", index) : std::to_string(index));
  }
  const int code = RowCode(data_);
  if (Node* draw = XUI::Child<Node>(node_t_list, "btn_draw")) {
    // An unreached row keeps its button visible but disabled; a claimed one hides it and shows the
    // mark instead.
    draw->setVisible(code != 2);
    XUI::SetButtonEnabled(draw, code == 1);
    XUI::SetButtonEffect(draw, code == 1);
  }
  if (Node* done = XUI::Child<Node>(node_t_list, "img_already_draw")) done->setVisible(code == 2);

  // The list is missing when CreateChild found no view.
  if (!awards_) return;
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(haoli ? haoli->awards : grade->awards, true, true, true))
    cells.push_back(ViewValue::Object(a));
  // The cells stand centred in their place.
  auto at = ph_list.find("ph_award_item_list");
  const Rect r = at != ph_list.end() ? at->second : Rect(180, 15, 360, 80);
  // Three cells take 3 * 80 + 2 * 8 = 256, so in a place 360 wide the strip starts 52 further
  // right. Five would take 432 and are capped at 360, with no shift. The empty case is split off
  // because size() - 1 is unsigned and would wrap to a huge number.
  const float used = cells.empty() ? 0 : cells.size() * kEveryDayCellSize + (cells.size() - 1) * kEveryDayCellSpace;
  const float width = std::min(used, r.size.width);
  if (ScrollView* sv = awards_->GetView()) {
    sv->setPosition(r.origin.x + (r.size.width - width) / 2, r.origin.y);
    sv->setContentSize(Size(width, r.size.height));
  }
  awards_->SetDataList(std::move(cells));
}

// The code is worked out again at the click, since the recharge count may have changed after the
// row was drawn.
void AwardInfoListRender::OnClickDraw() {
  if (RowCode(data_) != 1) return;
  if (const auto* r = data_.AsObject<ChargeEveryDayData::HaoLiRow>()) {
    // Three-day and single gear claims share this request, and actType tells them apart.
    ChargeEveryDayCtrl::CSNewRechargeGiftReq(r->actType, r->index);
  } else if (const auto* g = data_.AsObject<ChargeEveryDayData::GradeRow>()) {
    ChargeEveryDayCtrl::EveryDayChargeDrawAwardReq(g->index);
  }
}

// ---- ChargeEveryDayView ----

ChargeEveryDayView::ChargeEveryDayView() : XuiBaseView(ViewName::ChargeEveryDay) {
  texture_path_list = {"res/xui/f_charge.png", "res/xui/multi_stage_charge.png"};
  // Each entry ties a layout record to the tab indexes it serves, with the frame under 0.
  // RowRecord also walks this table to find the page that holds a row layout.
  config_tab = {{kLayout, kFrameLayout, {0}},
                {kLayout, 2, {TabIndex::charge_everyday}},
                {kLayout, 7, {TabIndex::recharge_gift}},
                {kLayout, 8, {TabIndex::three_day_charge}},
                {kLayout, 9, {TabIndex::single_charge}},
                {kLayout, 10, {TabIndex::multi_stage_charge}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::charge_everyday;
}

ChargeEveryDayView::~ChargeEveryDayView() {
  // The reminder handler captures this window, so it is unbound before the teardown begins.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// Knows only the three tabs built from AwardInfoListRender. Other tabs give null, as does a tab
// whose list is not built yet.
ListView* ChargeEveryDayView::GetList(int tab) const {
  if (tab == TabIndex::charge_everyday) return daily_list_.get();
  if (tab == TabIndex::three_day_charge) return tday_list_.get();
  if (tab == TabIndex::single_charge) return single_list_.get();
  return nullptr;
}

// The daily tab shows even without a model; the other families need one to be asked whether they
// are open.
bool ChargeEveryDayView::IsTabShown(int tab) const {
  const ChargeEveryDayData* m = EveryDayModel();
  if (tab == TabIndex::charge_everyday) return true;
  if (!m) return false;
  if (tab == TabIndex::recharge_gift) return m->IsRGOpen();
  if (tab == TabIndex::three_day_charge) return m->IsTDCOpen();
  if (tab == TabIndex::single_charge) return m->IsSCOpen();
  if (tab == TabIndex::multi_stage_charge) return m->IsMultiChargeOpen();
  return false;
}

void ChargeEveryDayView::ApplyTabVisibility() {
  if (!tabbar_) return;
  // Starts after the daily tab, whose toggle is never hidden.
  for (int tab = TabIndex::recharge_gift; tab <= kTabs; ++tab) tabbar_->SetToggleVisible(tab, IsTabShown(tab));
}

// Counts are taken from the model on every call. The multi-stage count also rebuilds the model's
// per-stage record, which is why the model is not const here.
void ChargeEveryDayView::DrawTabDots() {
  ChargeEveryDayData* m = EveryDayModel();
  if (!tabbar_ || !m) return;
  for (int tab = 1; tab <= tab_count_; ++tab) {
    int n = 0;
    if (tab == TabIndex::charge_everyday) n = m->GetEveryDayChargeRemindNum();
    else if (tab == TabIndex::recharge_gift) n = m->GetRechargeGiftRedNum();
    else if (tab == TabIndex::three_day_charge) n = m->GetThreeDayRedNum();
    else if (tab == TabIndex::single_charge) n = m->GetSingleChargeRedNum();
    else if (tab == TabIndex::multi_stage_charge) n = m->GetMultiChargeRemindNum();
    tabbar_->SetRemindByIndex(tab, n > 0, ResPath::GetFCommon("remind_bg_1"));
  }
}

Node* ChargeEveryDayView::RowRecord(const char* row, LayoutRecord& item) const {
  for (const XuiLayoutRow& r : config_tab)
    if (const LayoutRecord* found = r.config ? FindLayoutRecord(*r.config, row) : nullptr) {
      // Works on a copy, so moving the row to (0, 0) leaves the configured record as it was. The
      // page returned may still be null if that layout has no node, and callers must check it.
      item = *found;
      item.kind = "layout";
      item.x = item.y = 0;
      return r.node.get();
    }
  return nullptr;
}

// Returns null when the area, the row layout or its page is missing. The caller's pointer then
// stays empty, and a later load of that tab tries again.
std::unique_ptr<ListView> ChargeEveryDayView::MakeList(const char* area, const char* row) {
  auto at = ph_list.find(area);
  LayoutRecord item;
  Node* page = RowRecord(row, item);
  if (!page || at == ph_list.end()) return nullptr;
  const Rect a = at->second;
  // The row record is captured by value because the list can call this factory after MakeList has
  // returned.
  auto list = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical, [item] {
    auto r = std::make_unique<AwardInfoListRender>();
    r->SetUiConfig(item);
    return r;
  });
  list->SetItemsInterval(kEveryDayRowSpace);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(page, kEveryDayListZ);
  return list;
}

void ChargeEveryDayView::LoadCallBack(int index, int) {
  // The bar belongs to the frame, not to a tab, so whichever load first finds the frame builds it
  // and later loads skip this part.
  if (!tabbar_) {
    Node* frame = GetWidget("layout_charge_everyday");
    if (frame) {
      auto at = ph_list.find("ph_charge_tabbar");
      const Rect r = at != ph_list.end() ? at->second : Rect(30, 500, 840, 50);
      const std::vector<std::string> names =
          Language::Instance ? Language::Instance->List("ChargeEveryDay", "TabNameList") : std::vector<std::string>{};
      tabbar_ = std::make_unique<Tabbar>();
      // DrawTabDots runs up to this count, so a bar without names gets no dots.
      tab_count_ = static_cast<int>(names.size());
      tabbar_->SetSpaceInterval(kTabSpace);
      tabbar_->CreateWithNameList(frame, r.origin.x, r.origin.y, [this](int tab) { ChangeToIndex(tab); }, names, false,
                                  ResPath::GetTabbarBtn("tabbar_05"));
      tabbar = tabbar_.get();
      ApplyTabVisibility();
      if (GlobalEventSystem::Instance)
        remind_event_ = ScopedEvent(
            GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { DrawTabDots(); }));
      // The login flag is cleared before the first dots are drawn, so they are counted with it
      // already at 0.
      if (ChargeEveryDayData* m = EveryDayModel()) m->SetIsFirstLogin(0);
      DrawTabDots();
    }
  }
  // Each tab is built behind a check of its own list, so a repeated load neither builds a second
  // list nor binds its button again. The new list is filled at once instead of waiting for a
  // flush.
  if (index == TabIndex::charge_everyday && !daily_list_) {
    daily_list_ = MakeList("ph_total_award_list", "ph_alone_award_list");
    XUI::AddClickEventListener(GetWidget("btn_goto_cost"), [this] { OnClickGotoCost(); }, true);
    FillDaily();
  } else if (index == TabIndex::three_day_charge && !tday_list_) {
    tday_list_ = MakeList("ph_tday_award_list", "ph_tday_award_item");
    FillThreeDay();
  } else if (index == TabIndex::recharge_gift && !gift_list_) {
    InitRGView();
    OnFlushGiftView();
  } else if (index == TabIndex::multi_stage_charge && !multi_list_) {
    InitMultiStageView();
    MultiSelectCallBack(1);
  } else if (index == TabIndex::single_charge && !single_list_) {
    single_list_ = MakeList("ph_single_award_list", "ph_single_award_item");
    XUI::AddClickEventListener(GetWidget("btn_single_goto_cost"), [this] { OnClickSingleGotoCost(); }, true);
    FillSingle();
  }
}

void ChargeEveryDayView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  PlayOpenCloseSound();
  // Families can open or close while the window is kept, so the toggles are set again at each
  // show.
  ApplyTabVisibility();
}

void ChargeEveryDayView::CloseCallBack() { PlayOpenCloseSound(); }

void ChargeEveryDayView::OnFlush(const XuiFlushParam& param_t, int index) {
  // Only a flush carrying the key "all" redraws, and it redraws just the tab it was sent for.
  if (!param_t.count("all")) return;
  if (index == TabIndex::charge_everyday) FillDaily();
  else if (index == TabIndex::recharge_gift) OnFlushGiftView();
  else if (index == TabIndex::multi_stage_charge) MultiSelectCallBack();
  else if (index == TabIndex::three_day_charge) FillThreeDay();
  else if (index == TabIndex::single_charge) FillSingle();
}

void ChargeEveryDayView::FillDaily() {
  ChargeEveryDayData* m = EveryDayModel();
  if (!m) return;
  if (daily_list_) {
    std::vector<ViewValue> rows;
    if (auto grades = m->GetEveryDayChargeGradeConfig())
      for (const ChargeEveryDayData::GradeRow& g : *grades) rows.push_back(ViewValue::Object(g));
    // Runs even when the model gives no grade list, so old rows are cleared instead of left
    // standing.
    daily_list_->SetDataList(std::move(rows));
  }
  // Today's amount sits outside the list and is written even if the list could not be built.
  if (auto* today = dynamic_cast<RichText*>(GetWidget("rich_today_charge_nam")))
    RichTextUtil::ParseRichText(today, std::to_string(m->GetEveryDayChargeCount()), 20);
}

void ChargeEveryDayView::FillThreeDay() {
  ChargeEveryDayData* m = EveryDayModel();
  if (!m || !tday_list_) return;
  std::vector<ViewValue> rows;
  for (const ChargeEveryDayData::HaoLiRow& r : m->GetTDayChargeGradeConfig()) rows.push_back(ViewValue::Object(r));
  tday_list_->SetDataList(std::move(rows));
}

void ChargeEveryDayView::FillSingle() {
  ChargeEveryDayData* m = EveryDayModel();
  if (!m || !single_list_) return;
  std::vector<ViewValue> rows;
  for (const ChargeEveryDayData::HaoLiRow& r : m->GetSingleChargeGradeConfig()) rows.push_back(ViewValue::Object(r));
  single_list_->SetDataList(std::move(rows));
}

void ChargeEveryDayView::OnClickGotoCost() { CommonFunc::OpenQuickCharge(); }

void ChargeEveryDayView::OnClickSingleGotoCost() {
  const ChargeFirstData* first = ChargeFirstCtrl::Instance ? &ChargeFirstCtrl::Instance->GetData() : nullptr;
  // A player whose first recharge icon is open and whose charge flags are 0 is sent to the first
  // recharge window; everyone else gets the ordinary charge view.
  if (first && first->GetFirstChargeIconOpen() && first->GetChargeFlags() == 0) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
    return;
  }
  CommonFunc::OpenChargeView();
}

void ChargeEveryDayView::ReleaseCallBack() {
  remind_event_ = ScopedEvent();
  daily_list_.reset();
  tday_list_.reset();
  single_list_.reset();
  ReleaseRGCallBack();
  ReleaseMultiStageCallBack();
  // tabbar is a plain pointer to the object tabbar_ owns, so it is cleared before that object is
  // destroyed.
  tabbar = nullptr;
  tabbar_.reset();
}
