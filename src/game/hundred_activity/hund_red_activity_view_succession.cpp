// HundRedActivityView, the continuous-recharge page (tab 3): a bar of the recharge grades over
// the chosen grade's days, each day with its number, the grade's amount, the day's rewards and a
// claim button by the day's state. A grade's dot shows while one of its days can be claimed.
// Choosing a grade redraws from the record the model holds; only a claim asks the server.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kDayRowSpace = 4;
constexpr float kDayAwardSpace = 6;
constexpr int kDayNumberZ = 5;
constexpr int kSuccessionListZ = 10;
constexpr float kChargeFontSize = 18;

// Finds a part of the day row by name, or nullptr when the layout has none; the callers test for
// that.
Node* DayPart(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it != r.node_t_list.end() ? it->second.get() : nullptr;
}

// "<folder>num_" without the ".png" the builder adds, for the digits of a NumberBar.
std::string ContinuDigitRoot() {
  // The suffix is cut only when it is really there: "a/num_.png" becomes "a/num_", and a path
  // without it is returned unchanged. The size test comes first because size() - 4 would wrap
  // round on a shorter string.
  std::string root = ResPath::GetContinuRecharge("num_");
  if (root.size() > 4 && root.compare(root.size() - 4, 4, ".png") == 0) root.resize(root.size() - 4);
  return root;
}

}  // namespace

// ---- HundRedActContinueRechargeRender

HundRedActContinueRechargeRender::HundRedActContinueRechargeRender() = default;
HundRedActContinueRechargeRender::~HundRedActContinueRechargeRender() = default;

// Builds what the layout itself does not hold: the number bar for the amount, the list of the
// day's rewards and the claim handler. Without a view it stops before making them, which is why
// OnFlush tests need_ and awards_ before use.
void HundRedActContinueRechargeRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Takes the place from the layout's placeholder, or the given rectangle when the layout has
  // none.
  auto ph = [this](const char* name, Rect fallback) {
    auto it = ph_list.find(name);
    return it != ph_list.end() ? it->second : fallback;
  };
  const Rect num = ph("ph_need_recharge", Rect(120, 60, 120, 30));
  need_ = std::make_unique<NumberBar>();
  need_->SetRootPath(ContinuDigitRoot());
  need_->SetGravity(1);
  // The bar's node moves into the row, while need_ stays with the render so that OnFlush can
  // change the number later.
  if (auto v = need_->TakeView()) {
    // The bar is placed by the middle of its box: with the fallback box, x is 120 + 120 / 2 = 180.
    v->setPosition(num.origin.x + num.size.width / 2, num.origin.y);
    view->addChild(std::move(v), kDayNumberZ);
  }
  const Rect list = ph("ph_day_award_list", Rect(260, 10, 340, 84));
  awards_ = ListView::Create(list.origin.x, list.origin.y, list.size.width, list.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<CommonCell>(); });
  awards_->SetItemsInterval(kDayAwardSpace);
  awards_->AddTo(view, kDayNumberZ);
  XUI::AddClickEventListener(
      DayPart(*this, "btn_succession_draw"),
      [this] {
        // Day and index are read at the click, so a row that has since been given another day
        // claims the day it shows now. The state is tested again here, so a click on a day that is
        // not claimable sends nothing. The request carries the activity type, the grade and the
        // day number.
        const auto* day = data_.AsObject<Day>();
        if (day && day->state == static_cast<int32_t>(HundRedActDrawFlag::CanDrawFlag) && HundRedActivityCtrl::Instance)
          HundRedActivityCtrl::Instance->CSHunRedActReq(HundRedActivityData::GetHundRedActCfg()->ConRechargeType,
                                                        day->grade, GetIndex());
      },
      true);
}

// Draws one day. The row's index is the day number, used for the digit image and to pick the
// rewards, while the grade comes with the data and leads to the amount and the reward table.
void HundRedActContinueRechargeRender::OnFlush() {
  const auto* day = data_.AsObject<Day>();
  if (!day) return;
  const int n = GetIndex();
  if (auto* img = dynamic_cast<ImageView*>(DayPart(*this, "img_succession_day")))
    img->loadTexture(ResPath::GetContinuRecharge("num_" + std::to_string(n)));
  // A local copy of the table; grade points into it below and is valid only while it lives.
  const std::vector<HundredConRechargeGrade> grades = HundRedActivityData::GetHundRedActCfg()->conRecharge;
  const HundredConRechargeGrade* grade =
      day->grade >= 1 && static_cast<size_t>(day->grade) <= grades.size() ? &grades[static_cast<size_t>(day->grade) - 1]
                                                                         : nullptr;
  // A grade outside the table shows 0 instead of keeping the previous row's amount.
  if (need_) need_->SetNumber(grade ? grade->needRecharge : 0);
  if (awards_) {
    // The record may hold more days than the table has rewards for. With rewards for 5 days, day 6
    // gets an empty list, which also clears what the row showed before.
    const bool has = grade && n >= 1 && static_cast<size_t>(n) <= grade->awards.size();
    awards_->SetDataList(has ? HundRedActivityView::AwardCells(grade->awards[static_cast<size_t>(n) - 1], false)
                             : std::vector<ViewValue>{});
  }
  auto* btn = dynamic_cast<Button*>(DayPart(*this, "btn_succession_draw"));
  Node* claimed = DayPart(*this, "img_succession_draw");
  // Two states are recognised and everything else counts as claimed. Claimable shows an enabled
  // button with the effect, waiting shows a disabled one without it, and any other value hides the
  // button and shows the claimed mark, so a new state value would look claimed until it is handled
  // here.
  const bool can = day->state == static_cast<int32_t>(HundRedActDrawFlag::CanDrawFlag);
  const bool waiting = day->state == static_cast<int32_t>(HundRedActDrawFlag::NoCanDrawFlag);
  if (btn) {
    btn->setVisible(can || waiting);
    XUI::SetButtonEnabled(btn, can);
    // Stays empty for a claimed day, so the hidden button does not keep an old caption.
    std::string title;
    if (Language::Instance && (can || waiting)) title = Language::Instance->Text("Common", can ? "LingQuJiangLi" : "WEIDACHENG");
    btn->setTitleText(title);
    XUI::SetButtonEffect(btn, can, HundRedActivityView::kButtonEffect);
  }
  if (claimed) claimed->setVisible(!can && !waiting);
}

// ---- the page

int HundRedActivityView::GetSuccessionRechargeSelectId() const {
  // The selected grade, counted from 1. Grade 1 stands in while there is no tab bar or nothing is
  // selected, so callers get a positive number.
  const int g = succession_tabbar_ ? succession_tabbar_->GetCurSelectIndex() : 0;
  return g > 0 ? g : 1;
}

// Builds the grade tabs and the day list once; the tab bar's existence is what stops a second
// build. The tabs come first and the list after them, so the first fill is made at the very end.
void HundRedActivityView::InitSuccessionRechargeStoneWindow() {
  Node* page = GetWidget("layout_hundred_continue_charge");
  if (!page || succession_tabbar_) return;
  const Rect bar = PlaceholderRect("ph_succession_tabbar", Rect(20, 360, 740, 48));
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("HundRedAct", "SuccessionRechargeTab") : std::vector<std::string>{};
  succession_tabbar_ = std::make_unique<Tabbar>();
  // Switching grades only refills the day list from the model.
  succession_tabbar_->CreateWithNameList(page, bar.origin.x, bar.origin.y, [this](int grade) { FillSuccessionDays(grade); },
                                         names, false, ResPath::GetCommon("097"));
  succession_tabbar_->SetSpaceInterval(0);
  // The day list does not exist yet, so a callback from this selection would return early in
  // FillSuccessionDays; the call at the end of this function does the first fill.
  succession_tabbar_->ChangeToIndex(1);
  const Rect r = PlaceholderRect("ph_succession_list", Rect(20, 20, 740, 300));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_succession_item");
  succession_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<HundRedActContinueRechargeRender>(); },
                                      item ? &*item : nullptr);
  succession_list_->SetItemsInterval(kDayRowSpace);
  succession_list_->SetJumpDirection(ListView::Top);
  succession_list_->AddTo(page, kSuccessionListZ);
  FillSuccessionDays(1);
}

// Fills the list with the states of one grade. It does nothing before the list is built or without
// a controller, so it may be called at any stage of the build.
void HundRedActivityView::FillSuccessionDays(int grade) {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  if (!succession_list_ || !m) return;
  // As many days as the server sent for the grade, whatever the table's awards hold.
  std::vector<ViewValue> rows;
  // Each row carries its grade as well as its state, because the render needs the grade to find
  // the amount and rewards and to send the claim. The day number is not stored: it is the row's
  // position, so the order of the states matters.
  for (int32_t state : m->GetRechargetDrawList(grade))
    rows.push_back(ViewValue::Object(HundRedActContinueRechargeRender::Day{grade, state}));
  succession_list_->SetDataList(std::move(rows));
}

// Brings the whole page up to date: the dots of all grades, the days of the selected grade and the
// recharge count.
void HundRedActivityView::FlushSuccessionRechargeStone() {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  if (!succession_tabbar_ || !m) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // The dots are set by the number of grades in the configuration, not by the number of tab names.
  const size_t grades = m->GetSuccessionRechargeCfg().size();
  for (size_t k = 1; k <= grades; ++k) {
    const int g = static_cast<int>(k);
    succession_tabbar_->SetRemindByIndex(g, m->IsRechargetDraw(g), dot);
  }
  // The player's grade is kept across a flush, and only the scroll position goes back to the top.
  FillSuccessionDays(GetSuccessionRechargeSelectId());
  if (succession_list_) succession_list_->JumpToTop();
  // The line is written only when both the rich text and the language table are there.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_succession_recharge_charge")); rich && Language::Instance)
    RichTextUtil::ParseRichText(rich, Language::Instance->Format("HundRedAct", "RechargeCount", m->GetSuccessionRechargeCount()),
                                kChargeFontSize);
}

void HundRedActivityView::ReleaseSuccessionRechargeCallBackStone() {
  // With the tab bar gone, InitSuccessionRechargeStoneWindow builds again and
  // GetSuccessionRechargeSelectId falls back to grade 1.
  succession_list_.reset();
  succession_tabbar_.reset();
}
