// The multi-stage recharge tab of the daily recharge window: one picture tab per stage (a daily
// recharge amount) and, for the selected stage, its days sorted unclaimed first. Each day row
// shows its awards, the stage's amount and its day, and the one thing the player can do about
// it: claim, go recharging, keep recharging for more days, or nothing once claimed. Today's
// recharge and the time left to the activity's end stand above the list; the time is rewritten
// every second from the set-up until the window is released.
#include <string>
#include <vector>

#include "config/server/common_def.h"
#include "config/text/text_tables.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_everyday/charge_every_day_view.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/xui_child.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kMultiListZ = 10;
constexpr int kRowZ = 5;
constexpr float kMultiRowSpace = 6;
constexpr float kMultiTabSpace = 5;
constexpr float kMultiCellSpace = 5;
// The award strip stands 5 px below its place.
constexpr float kAwardDrop = 5;
// The stage amount: digits 2 px closer than the images' own spacing.
constexpr float kStageNumSpace = -2;
constexpr float kStageNumFont = 30;
constexpr float kTimeFont = 16;
constexpr float kContinueFont = 18;
constexpr double kTimeInterval = 1;

// The model stays owned by the controller; the pointer is null while there is no controller, so
// callers test it before use.
ChargeEveryDayData* MultiModel() {
  return ChargeEveryDayCtrl::Instance ? ChargeEveryDayCtrl::Instance->data.get() : nullptr;
}

// A layout without the named place falls back to `def`, so the row and the tabs still get a
// position and a size.
Rect MultiPlace(const XuiPhList& ph, const char* name, Rect def) {
  auto at = ph.find(name);
  return at != ph.end() ? at->second : def;
}

Color3B MultiRgb(const C3b& c) { return {c.r, c.g, c.b}; }

// Without a text table the bare number is shown, so the row still tells the count of days.
std::string ContinueText(int days) {
  return Language::Instance ? Language::Instance->Format("ChargeEveryDay", "ContinueCharge", days) : std::to_string(days);
}

}  // namespace

// ---- MultiChargeGridCell ----

MultiChargeGridCell::MultiChargeGridCell() { SetShowQualityEffect(true); }

// ---- MultiAwardInfoRender ----

MultiAwardInfoRender::MultiAwardInfoRender() = default;
MultiAwardInfoRender::~MultiAwardInfoRender() = default;

// The view must exist before anything is added to it. Without one the method leaves `awards_` and
// `num_` empty, which is why OnFlush tests both before filling them.
void MultiAwardInfoRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  const Rect r = MultiPlace(ph_list, "ph_multistage_item_list", Rect(150, 20, 380, 80));
  const Rect cell = MultiPlace(ph_list, "ph_multicharge_award_item", Rect(0, 0, 80, 80));
  // OnFlush hands the strip AwardData objects, so that type is registered with BaseCell before the
  // list is made.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  awards_ = ListView::Create(r.origin.x, r.origin.y - kAwardDrop, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [cell] {
                               auto c = std::make_unique<MultiChargeGridCell>();
                               c->SetContentSize(cell.size);
                               return c;
                             });
  awards_->SetItemsInterval(kMultiCellSpace);
  awards_->SetCentred(true);
  awards_->AddTo(view, kRowZ);

  const Rect num = MultiPlace(ph_list, "ph_multicharge_artnum", Rect(20, 58, 110, 40));
  num_ = std::make_unique<NumberBar>();
  // The bar wants a root path to build digit image names from, so a trailing ".png" (four
  // characters) is cut off. A path without that ending is used as it is.
  std::string root = ResPath::GetMultiCharge("multicharge_big");
  if (root.ends_with(".png")) root.resize(root.size() - 4);
  num_->SetRootPath(root);
  num_->SetSpace(kStageNumSpace);
  num_->SetGravity(1);
  num_->SetFontSize(kStageNumFont);
  // TakeView gives up ownership of the node, which then passes to the row's view, while the bar
  // itself stays in `num_` for later SetNumber calls. With the default place the node lands at x =
  // 20 + 110 / 2 = 75 and y = 58.
  if (std::unique_ptr<Node> n = num_->TakeView()) {
    // The digits stand on the bar's origin: it sits on the place's bottom edge, so the number
    // fills the place instead of rising past the row's top.
    n->setPosition(num.origin.x + num.size.width / 2, num.origin.y);
    view->addChild(std::move(n), kRowZ);
  }
  // Both handlers capture the bare `this`, so they are valid only as long as this render lives.
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_get_multi"), [this] { OnClickGetBtn(); }, true);
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_multicharge_goto"), [this] { OnClickGoTo(); }, true);
}

// Fills the row from two sources: the day comes from the row's own data, the stage from the
// model's current index. The model must therefore hold the selected stage before the list is
// filled, which MultiSelectCallBack takes care of.
void MultiAwardInfoRender::OnFlush() {
  const auto* row = data_.AsObject<ChargeEveryDayData::MultiRow>();
  const ChargeEveryDayData* m = MultiModel();
  if (!row || !m) return;
  const int stage = m->GetCurIndex();

  if (awards_) {
    std::vector<ViewValue> cells;
    // A day without awards still sets an empty list, so the strip does not keep the cells of the
    // row shown before.
    if (const std::optional<AwardList> awards = m->GetShowAwards(*row))
      for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(*awards, true, true, true))
        cells.push_back(ViewValue::Object(a));
    awards_->SetDataList(std::move(cells));
  }
  if (num_) num_->SetNumber(m->GetCurStage(stage) / RMB_TO_ZS_RATE);
  if (auto* day = XUI::Child<Label>(node_t_list, "text_day_num")) day->setString(std::to_string(row->index));

  Node* claimed = XUI::Child<Node>(node_t_list, "img_already_multicharge");
  Node* get = XUI::Child<Node>(node_t_list, "btn_get_multi");
  Node* go = XUI::Child<Node>(node_t_list, "btn_multicharge_goto");
  auto* cont = XUI::Child<RichText>(node_t_list, "rich_continue_multicharge");
  // Everything is hidden first and the branches below then show at most one of the three, so a
  // redrawn row carries nothing over from its former state.
  for (Node* n : {claimed, get, go})
    if (n) n->setVisible(false);
  if (get) XUI::SetButtonEffect(get, false);
  std::string text;

  // Stages count from 1 and the vector from 0: stage 2 reads today[1]. The test for stage >= 1
  // comes before the cast and the index, because stage 0 would otherwise read before the first
  // entry. A stage beyond the list counts as not paid.
  const std::vector<int> today = m->GetMultiTodayState();
  const bool paid_today = stage >= 1 && static_cast<size_t>(stage) <= today.size() && today[static_cast<size_t>(stage - 1)] == 1;
  const std::optional<int32_t> days = m->GetContinueChargeDay(stage);
  // A missing `get_state` counts as not claimed, and claimed wins over all other cases. For an
  // unclaimed row with `tempIndex` 1 and today's recharge made, the day decides: if
  // GetContinueChargeDay gives 3, day 3 gets the claim button, while another day, or no value at
  // all, gets the text for 1. Before today's recharge the same row shows the go button. A row with
  // `tempIndex` 2 shows the text for 2, whatever was paid today.
  if (row->get_state.value_or(0) == 1) {
    if (claimed) claimed->setVisible(true);
  } else if (row->tempIndex == 1) {
    if (!paid_today) {
      if (go) go->setVisible(true);
    } else if (days && row->index == *days) {
      if (get) {
        get->setVisible(true);
        XUI::SetButtonEffect(get, true);
      }
    } else {
      text = ContinueText(1);
    }
  } else {
    text = ContinueText(row->tempIndex);
  }
  // The text is parsed even when it is empty, so a row that now shows a button or the claimed
  // picture loses its former sentence.
  if (cont) {
    RichTextUtil::ParseRichText(cont, text, kContinueFont, MultiRgb(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(cont);
  }
}

// The request pairs the model's current stage with this row's day. Nothing is changed locally, and
// the claim conditions are not tested again here: OnFlush decides when the button is visible.
void MultiAwardInfoRender::OnClickGetBtn() {
  const auto* row = data_.AsObject<ChargeEveryDayData::MultiRow>();
  const ChargeEveryDayData* m = MultiModel();
  if (!row || !m) return;
  // The window stays open: the next state message redraws the row.
  ChargeEveryDayCtrl::CSMultiStageChargeReq(m->GetCurIndex(), row->index);
}

void MultiAwardInfoRender::OnClickGoTo() {
  CommonFunc::OpenChargeView();
  // Closing comes last, and nothing of this render is used after it, since the row belongs to the
  // window being closed.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ChargeEveryDay);
}

// ---- the tab's routines ----

void ChargeEveryDayView::InitMultiStageView() {
  // Each part below is made only if it does not exist yet. A repeated call puts the stage back to
  // 1 and keeps the list, the tabs and the timer.
  cur_index = 1;
  if (!multi_list_) {
    auto at = ph_list.find("ph_multicharge_award_list");
    // RowRecord fills `item` and returns the page node. The row factory captures the record by
    // value because the list can make rows after this method has returned and the local is gone.
    LayoutRecord item;
    Node* page = RowRecord("ph_multicharge_award_item", item);
    if (page && at != ph_list.end()) {
      const Rect a = at->second;
      multi_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                                     [item] {
                                       auto r = std::make_unique<MultiAwardInfoRender>();
                                       r->SetUiConfig(item);
                                       return r;
                                     });
      multi_list_->SetItemsInterval(kMultiRowSpace);
      multi_list_->SetJumpDirection(ListView::Top);
      multi_list_->AddTo(page, kMultiListZ);
    }
  }
  if (!multi_tabbar_) {
    // The list of tab names decides how many tabs there are. Without names or without the page no
    // tab bar is made, and the other routines go on without it.
    Node* page = GetWidget("layout_multi_stage_recharge");
    const Rect r = MultiPlace(ph_list, "ph_multicharge_tabbar", Rect(20, 392, 500, 44));
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("ChargeEveryDay", "MultiChargeTab") : std::vector<std::string>{};
    if (page && !names.empty()) {
      std::vector<std::string> bgs;
      std::vector<std::pair<std::string, std::string>> images;
      // Image names count from 1: tab 2 uses multi_charge_tab2_normal and
      // multi_charge_tab2_select. The background is the first tab's normal picture for each tab.
      for (size_t i = 1; i <= names.size(); ++i) {
        const std::string tab = "multi_charge_tab" + std::to_string(i);
        bgs.push_back(ResPath::GetMultiCharge("multi_charge_tab1_normal"));
        images.emplace_back(ResPath::GetMultiCharge(tab + "_normal"), ResPath::GetMultiCharge(tab + "_select"));
      }
      multi_tabbar_ = std::make_unique<Tabbar>();
      multi_tabbar_->SetSpaceInterval(kMultiTabSpace);
      multi_tabbar_->CreateWithPathList(page, r.origin.x, r.origin.y, [this](int stage) { MultiSelectCallBack(stage); },
                                        bgs, false, images, names);
    }
  }
  // Zero means that no timer is running, so a repeated call cannot start a second one. The direct
  // call fills the text at once instead of leaving it blank for the first second.
  if (multi_quest_ == 0) {
    multi_quest_ = GlobalTimerQuest::AddRunQuest([this] { UpdateMultiTime(); }, kTimeInterval);
    UpdateMultiTime();
  }
}

// The widget is looked up on each tick. If it is missing or is no RichText, the cast gives null
// and the tick does nothing; without a model the text is emptied.
void ChargeEveryDayView::UpdateMultiTime() {
  const ChargeEveryDayData* m = MultiModel();
  if (auto* time = dynamic_cast<RichText*>(GetWidget("rich_multicharge_time")))
    RichTextUtil::ParseRichText(time, m ? m->GetActivityCloseTimeLab(Status::NowTime) : std::string(), kTimeFont);
}

// Serves both as the tab bar's callback and as a plain refresh: with no stage given, the current
// one is kept and its rows are loaded again.
void ChargeEveryDayView::MultiSelectCallBack(std::optional<int> stage) {
  ChargeEveryDayData* m = MultiModel();
  if (!m) return;
  if (stage) cur_index = *stage;
  // This must come before the list is filled. The rows read the stage back through GetCurIndex, so
  // filling first would draw the new rows with the amount and state of the old stage.
  m->StoreCurIndex(cur_index);
  if (multi_tabbar_) multi_tabbar_->ChangeToIndex(cur_index);
  if (multi_list_) {
    // A stage outside the table has no rows: the list shows nothing.
    std::vector<ViewValue> rows;
    for (const ChargeEveryDayData::MultiRow& r : m->GetCurListByIndex(cur_index)) rows.push_back(ViewValue::Object(r));
    multi_list_->SetDataList(std::move(rows));
  }
  if (auto* money = dynamic_cast<Label*>(GetWidget("text_multichage_remnum")))
    money->setString(Language::Instance ? Language::Instance->Format("ChargeEveryDay", "Money", m->GetMultiTodayCharge())
                                        : std::to_string(m->GetMultiTodayCharge()));
  // The dots belong to all tabs and not just the selected one, so they are set again on each
  // selection or refresh.
  FlushMultiChargeRed();
}

// Tabs count from 1 and the record from 0. With three tabs and a record of {0, 2}, tab 2 gets a
// dot; tab 1 has a zero and tab 3 has no entry, so both are switched off. The count comes from the
// same text list that built the bar, which keeps the indexes in step.
void ChargeEveryDayView::FlushMultiChargeRed() {
  const ChargeEveryDayData* m = MultiModel();
  if (!multi_tabbar_ || !m) return;
  const std::vector<int>& record = m->GetMultiRemind();
  const size_t tabs = Language::Instance ? Language::Instance->List("ChargeEveryDay", "MultiChargeTab").size() : 0;
  for (size_t i = 1; i <= tabs; ++i) {
    const bool on = i <= record.size() && record[i - 1] > 0;
    multi_tabbar_->SetRemindByIndex(static_cast<int>(i), on, ResPath::GetFCommon("remind_bg_1"));
  }
}

void ChargeEveryDayView::ReleaseMultiStageCallBack() {
  multi_list_.reset();
  multi_tabbar_.reset();
  // The timer's callback holds the bare `this`, so it must be cancelled before the view goes.
  // Setting the id to 0 lets the next InitMultiStageView start a new one.
  if (multi_quest_ != 0) GlobalTimerQuest::CancelQuest(multi_quest_);
  multi_quest_ = 0;
  cur_index = 1;
}
