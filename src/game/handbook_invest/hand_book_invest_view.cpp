// HandBookInvestView: the frame — layouts, the tab bar and its visibility rule, showing and
// flushing a tab, the red dots, the QunXiong kind tabs' remaining time, and the release on
// closing.
#include "game/handbook_invest/hand_book_invest_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

// Carries the window from loading through tab changes to release. LoadCallBack builds the bar and
// the page of the loaded tab, ShowIndexCallBack records the current tab and flushes it, and
// OnFlush draws the shown tab from its fund's model. OpenFundTabs works out afresh which tabs may
// show, and FlushTabVisible puts that on the bar and then draws, switches tab or schedules a
// close. Reminder events write counts to tab_remind_, which DrawTabReminds copies to the bar once
// one exists.
constexpr float kRemTimeFontSize = 16;

// The three lookups return borrowed pointers, fetched again at each use. Null means the singleton
// does not exist yet, and callers treat that as a closed fund or as nothing to draw.
HandBookInvestData* ViewFundModel() { return HandBookInvestCtrl::Instance ? HandBookInvestCtrl::Instance->data.get() : nullptr; }
QunXiongInvestData* ViewKindModel() { return QunXiongInvestData::Instance; }
OpenServiceGrowUpGiftData* ViewTurnBackModel() {
  return OpenServiceGrowUpGiftCtrl::Instance ? OpenServiceGrowUpGiftCtrl::Instance->data.get() : nullptr;
}

// The kind tab of a QunXiong reminder, or 0.
int KindTabOfRemind(const std::string& name) {
  if (name == RemindName::QunXiongInvest) return TabIndex::qun_xiong_invest;
  if (name == RemindName::DongWuInvest) return TabIndex::dong_wu_invest;
  if (name == RemindName::ShuHanInvest) return TabIndex::shu_han_invest;
  if (name == RemindName::WeiJinInvest) return TabIndex::wei_jin_invest;
  // 0 can stand for no match because bar positions start at 1.
  return 0;
}

}  // namespace

HandBookInvestView::HandBookInvestView() : XuiBaseView(ViewName::HandBookInvestView) {
  using namespace TabIndex;
  const std::vector<int> every{0};
  const std::vector<int> card_book{hand_book_invest1, hand_book_invest2, hand_book_invest3, hand_book_invest4};
  config_tab = {{kLayout, 1, every},
                {kLayout, 2, every},
                {kLayout, 3, card_book},
                {kQunXiongLayout, 1, {qun_xiong_invest, dong_wu_invest, shu_han_invest, wei_jin_invest}},
                {kTurnBackLayout, 2, {turn_back_invest}}};
  texture_path_list = {"res/xui/primordialgift.png",     "res/xui/ot_activity.png",
                       "res/xui/common.png",             "res/xui/f_common.png",
                       "res/xui/equip_star.png",         "res/xui/gift_direct_purchase.png",
                       "res/xui/begodcloth.png",         "res/xui/qunxiong_invest.png",
                       "res/xui/f_openservice_grow_up_gift.png", "res/xui/f_openservice_activity.png",
                       "res/xui/title.png",              "res/xui/f_welfare.png",
                       "res/xui/f_operate_two.png"};
  is_modal = true;
  def_index = hand_book_invest1;
  // Subscribed for the object's whole life rather than per opening, so counts are recorded while
  // the window is closed. The callback captures this, so the subscription has to end before the
  // object does.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

HandBookInvestView::~HandBookInvestView() {
  // Dropped before DeleteMe, so no reminder can reach OnRemindChange during teardown.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

bool HandBookInvestView::IsCardBookTab(int tab) {
  return tab == TabIndex::hand_book_invest1 || tab == TabIndex::hand_book_invest2 || tab == TabIndex::hand_book_invest3 ||
         tab == TabIndex::hand_book_invest4;
}

// A range test, so the four kind positions must stay contiguous, with qun_xiong_invest lowest and
// wei_jin_invest highest.
bool HandBookInvestView::IsKindTab(int tab) { return tab >= TabIndex::qun_xiong_invest && tab <= TabIndex::wei_jin_invest; }

void HandBookInvestView::OpenCallBack() { PlayOpenCloseSound(); }

void HandBookInvestView::CloseCallBack() { PlayOpenCloseSound(); }

void HandBookInvestView::Close() {
  // Read before the base call, which changes the open state. Closing a window that is not open
  // then skips the release.
  const bool was_open = IsOpen();
  XuiBaseView::Close();
  if (was_open) {
    CancelReleaseTimer();
    Release();
  }
}

// ---- loading and showing

std::vector<int> HandBookInvestView::OpenFundTabs() {
  std::vector<int> tabs;
  const HandBookInvestData* m = ViewFundModel();
  const QunXiongInvestData* kinds = ViewKindModel();
  const OpenServiceGrowUpGiftData* turn_back = ViewTurnBackModel();
  const int kind = kinds ? kinds->GetInvestType() : 0;
  // Walking positions upward keeps the result in ascending order, which ChangeLoadCfg relies on
  // when it takes the front as the starting tab.
  for (int tab = 1; tab <= kTabCount; ++tab) {
    bool open = false;
    // An active kind k opens position k + 1: kind 3 opens tab 4 and leaves the other kind tabs
    // closed. Kind 0 means none is active. A fund whose model is missing counts as closed.
    if (IsCardBookTab(tab)) open = m && m->GetHandBookOpenByGear(m->GetHandBookTabInfo(tab).nGear);
    else if (IsKindTab(tab)) open = kind != 0 && tab == kind + 1;
    else if (tab == TabIndex::turn_back_invest) open = turn_back && turn_back->GetZSIsOpen();
    if (open) tabs.push_back(tab);
  }
  return tabs;
}

void HandBookInvestView::ChangeLoadCfg() {
  // A fresh bar starts on the default tab and moves to the first visible one: the window opens
  // there directly.
  if (tabbar_) return;
  const std::vector<int> tabs = OpenFundTabs();
  // With no fund open the model's default is used just so that loading can go on; FlushTabVisible
  // then asks for the close once the bar exists.
  if (!tabs.empty()) def_index = tabs.front();
  else if (const HandBookInvestData* m = ViewFundModel()) def_index = m->GetDefIndex();
}

void HandBookInvestView::LoadCallBack(int index, int times) {
  if (times <= 1) CreateTabbar();
  if (IsCardBookTab(index)) {
    CreateTouZiPage();
  } else if (IsKindTab(index)) {
    // The pending check keeps a second kind tab from starting another timer. The direct call after
    // it fills in the text without waiting for the first tick.
    if (!rem_timer_.pending()) rem_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateRemTime(); }, 1));
    UpdateRemTime();
  } else if (index == TabIndex::turn_back_invest) {
    CreateTurnBackPage();
  }
}

void HandBookInvestView::ShowIndexCallBack(int index) {
  // Set before the flush, because FlushTouZiPage takes the gear from cur_tab_ and not from the
  // flushed index.
  cur_tab_ = index;
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
  DrawTabReminds();
}

void HandBookInvestView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("remind")) DrawTabReminds();
  if (!param_t.count("all")) return;
  const int tab = index > 0 ? index : show_index;
  // A tab's flush waits until that tab shows; the tab shown flushes itself as it shows.
  if (tab != show_index) return;
  if (IsCardBookTab(tab)) {
    FlushTabVisible(tab, [this] { FlushTouZiPage(); });
  } else if (IsKindTab(tab)) {
    // The QunXiong panel has nothing of its own to draw beyond the remaining time.
    FlushTabVisible(tab, [this] { UpdateRemTime(); });
  } else if (tab == TabIndex::turn_back_invest) {
    FlushTurnBackRule(InvestmentAwardRule::DrawByDay);
    FlushTurnBackRule(InvestmentAwardRule::DrawByLevel);
  }
}

void HandBookInvestView::ReleaseCallBack() {
  // The base class's tabbar is a plain pointer to the object tabbar_ owns, so it is cleared before
  // that object is destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  rem_timer_.Reset();
  ReleaseTouZiPage();
  ReleaseTurnBackPage();
  cur_tab_ = 1;
  def_index = TabIndex::hand_book_invest1;
}

// ---- the tab bar

void HandBookInvestView::CreateTabbar() {
  Node* host = GetWidget("scroll_tabbar");
  // Without the host widget no bar is made, and FlushTabVisible then returns without drawing or
  // closing.
  if (tabbar_ || !host) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("QunXiongInvest", "tabName") : std::vector<std::string>{};
  const std::vector<std::string> backgrounds(names.size(), ResPath::GetTabbarBtn("btn_013"));
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(area.width, area.height);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->CreateWithPathList(host, 0, 0, [this](int tab) { ShowTab(tab); }, backgrounds, false, {}, names);
  tabbar = tabbar_.get();
  const HandBookInvestData* m = ViewFundModel();
  // An interim choice: the FlushTabVisible call below passes no tab, so it goes on to show the
  // first visible one, or schedules the close.
  cur_tab_ = m ? m->GetDefIndex() : TabIndex::hand_book_invest1;
  tabbar_->ChangeToIndex(cur_tab_);
  FlushTabVisible(std::nullopt);
  DrawTabReminds();
}

bool HandBookInvestView::IsTabVisible(int tab) const {
  if (!tabbar_) return false;
  // The cast is there to call GetToggleOfTab from a const method; the toggle is just read.
  auto& bar = const_cast<ScrollTabbar&>(*tabbar_);
  const RadioButton::Toggle* t = bar.GetToggleOfTab(tab);
  return t && t->visible;
}

void HandBookInvestView::FlushTabVisible(std::optional<int> tab, const std::function<void()>& draw) {
  if (!tabbar_) return;
  const std::vector<int> open = OpenFundTabs();
  // All toggles are updated before the search below, since IsTabVisible reads the toggles and not
  // the open list.
  for (int t = 1; t <= kTabCount; ++t) tabbar_->SetToggleVisible(t, std::find(open.begin(), open.end(), t) != open.end());

  // Searched in the order the toggles are placed on the bar, which need not be numeric order.
  std::optional<int> first;
  for (int t : tabbar_->GetPlacedOrder())
    if (IsTabVisible(t)) {
      first = t;
      break;
    }
  if (!first) {
    if (!close_quest_.pending()) close_quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { Close(); }, 0));
    return;
  }
  // If tab 3 is asked for and visible, it is drawn and the window stays there. If it is hidden and
  // 5 comes first, draw is skipped and ShowTab(5) takes over, with tab 5 flushed in its own turn.
  if (tab && IsTabVisible(*tab)) {
    if (draw) draw();
    return;
  }
  ShowTab(*first);
}

void HandBookInvestView::ShowTab(int tab) {
  cur_tab_ = tab;
  if (tabbar_) {
    tabbar_->ChangeToIndex(tab);
    tabbar_->JumpToIndex(tab);
  }
  // A change of tab reaches ShowIndexCallBack, which does the flush. The tab already shown is
  // flushed directly, so choosing it again still redraws it.
  if (tab != show_index) {
    ChangeToIndex(tab);
  } else {
    Flush(tab, "all");
  }
  DrawTabReminds();
}

// ---- red dots

void HandBookInvestView::OnRemindChange(const std::string& name, int num) {
  const HandBookInvestData* m = ViewFundModel();
  if (m) {
    const auto& gears = m->GetHandBookRemindList();
    if (auto it = gears.find(name); it != gears.end()) {
      tab_remind_[it->second.tabIndex] = num;
      // Asks for the dots alone: OnFlush returns before any page drawing when "all" is absent.
      Flush(0, "remind");
      return;
    }
  }
  if (const int tab = KindTabOfRemind(name); tab != 0) {
    tab_remind_[tab] = num;
    Flush(0, "remind");
    return;
  }
  if (name == RemindName::TurnBackJijin1 || name == RemindName::TurnBackJijin2) {
    const OpenServiceGrowUpGiftData* t = ViewTurnBackModel();
    // Two reminders share this tab, so the event's own count is ignored and both are read from the
    // model. If one drops to 0 while the other is 2, the sum stays 2 and the dot remains.
    tab_remind_[TabIndex::turn_back_invest] =
        t ? t->GetRemindData(RemindName::TurnBackJijin1) + t->GetRemindData(RemindName::TurnBackJijin2) : 0;
    Flush(0, "remind");
  }
}

int HandBookInvestView::GetTabRemind(int tab) const {
  auto it = tab_remind_.find(tab);
  return it != tab_remind_.end() ? it->second : 0;
}

void HandBookInvestView::DrawTabReminds() {
  if (!tabbar_) return;
  // Entries that fell to 0 stay in the table and are drawn too, which is what switches a dot off.
  for (const auto& [tab, num] : tab_remind_) tabbar_->SetRemindByIndex(tab, num > 0, ResPath::GetFCommon("remind_bg_1"));
}

// ---- the QunXiong kind tabs

void HandBookInvestView::UpdateRemTime() {
  // The cast yields null both for a missing widget and for one of another type, so a timer tick
  // without the text widget does nothing.
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime"));
  const QunXiongInvestData* m = ViewKindModel();
  if (!rich || !m) return;
  RichTextUtil::ParseRichText(rich, m->GetActivityCloseTimeLabByType(), kRemTimeFontSize);
  XUI::RichTextSetCenter(rich);
}
