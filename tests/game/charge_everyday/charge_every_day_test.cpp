// The daily recharge families headless over the shipped tables: the state before any message,
// the four messages (bad fields included), the derived states and orders of each family, the
// counts and reminders, the HUD relays and tab flushes, the login flag and the day change, and
// the claims as they are sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_everyday/charge_every_day_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/status.h"
#include "support/sent_fields.h"

namespace {

class ChargeEveryDay : public ChargeFirstHost {
 protected:
  ChargeEveryDay() {
    RegisterRechargeGiftTables(registry());
    RegisterRechargeRewardTables(registry());
    for (auto p : {server_path::kDailyChargeConfig, server_path::kRechargeHaoLiConfig, server_path::kMultiStageRechargeCfg,
                   server_path::kCumulativeChargeCfg})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    // The recording window takes the name over from the controller's own window.
    ctrl_ = std::make_unique<ChargeEveryDayCtrl>();
    window_ = std::make_unique<RecordingWindow>(ViewName::ChargeEveryDay);
  }
  ~ChargeEveryDay() override {
    ctrl_.reset();
    window_.reset();
    DailyChargeConfig.reset();
    RechargeHaoLiConfig.reset();
    MultiStageRechargeCfg.reset();
    CumulativeChargeCfg.reset();
  }
  ChargeEveryDayCtrl& daily() { return *ctrl_; }
  ChargeEveryDayData& m() { return *ctrl_->data; }
  RecordingWindow& window() { return *window_; }
  template <class Msg>
  void Send(const Msg& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  std::vector<int> TabFlushes() {
    std::vector<int> tabs;
    for (const auto& f : window_->flushes) tabs.push_back(f.tab);
    window_->flushes.clear();
    return tabs;
  }
  static SCNewRechargeGiftInfo ThreeDay(int open, int days, uint32_t got) {
    SCNewRechargeGiftInfo msg;
    msg.actType = RechargeHaoLiConfig->ActType.ThreeDayCharge;
    msg.isOpen = open;
    msg.nChargeDayCount = days;
    msg.nGetFlag = got;
    return msg;
  }

 private:
  std::unique_ptr<RecordingWindow> window_;
  std::unique_ptr<ChargeEveryDayCtrl> ctrl_;
};

TEST_F(ChargeEveryDay, BeforeAnyMessage) {
  const auto grades = m().GetEveryDayChargeGradeConfig();
  ASSERT_TRUE(grades);
  ASSERT_EQ(grades->size(), (*DailyChargeConfig)[0].charge[0].size()) << "set 1, list 1";
  for (const auto& g : *grades) EXPECT_EQ(g.state, 0);
  EXPECT_EQ(m().GetEveryDayChargeRemindNum(), 0);
  // Even a grade of yb 0 counts nothing without its entry.
  SCEveryDayChargeDataRet msg;
  msg.every_day_charge_count = 1'000'000;
  Send(msg);
  EXPECT_EQ(m().GetEveryDayChargeRemindNum(), 0);
  // The gifts count as open with every grade unreached; the other families closed.
  EXPECT_TRUE(m().IsRGOpen());
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(m().GetGfitState(i), 0) << i;
  EXPECT_EQ(m().GetRechargeGiftRedNum(), 0);
  EXPECT_FALSE(m().IsTDCOpen());
  EXPECT_FALSE(m().IsMultiChargeOpen());
  EXPECT_EQ(daily().GetRemindMaxNum(), 0);
}

TEST_F(ChargeEveryDay, DailyGradesSortAndCount) {
  SCEveryDayChargeDataRet msg;
  msg.every_day_type = 2;
  msg.every_day_index = 2;
  msg.every_day_charge_count = 10000;
  msg.every_day_grade_list = {1, 0, 0};  // grade 1 claimed; 2 and 3 reached; 4 and 5 without entries
  hud().flushes.clear();
  Send(msg);
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_EQ(TabFlushes(), (std::vector<int>{TabIndex::charge_everyday}));
  const auto grades = m().GetEveryDayChargeGradeConfig();
  ASSERT_TRUE(grades);
  std::vector<int> order;
  for (const auto& g : *grades) order.push_back(g.index);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 1})) << "unclaimed first, then by yb";
  EXPECT_EQ(m().GetEveryDayChargeRemindNum(), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeEveryDay), 2);

  // A set or a list that does not exist gives no grades and no count.
  for (auto [type, index] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{0, 1}}) {
    msg.every_day_type = type;
    msg.every_day_index = index;
    Send(msg);
    EXPECT_FALSE(m().GetEveryDayChargeGradeConfig()) << type << " " << index;
    EXPECT_EQ(m().GetEveryDayChargeRemindNum(), 0);
  }
  // The table stays as loaded.
  EXPECT_EQ((*DailyChargeConfig)[1].charge[1][0].yb, 1000);
}

TEST_F(ChargeEveryDay, RechargeGiftsFollowTheLandedRules) {
  window().SetOpen(false);
  SCRechargeGiftInfo msg;
  msg.ary.now_val = 60000;  // grades 1 to 4 reached
  msg.ary.statsAry = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7};
  hud().flushes.clear();
  Send(msg);
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_TRUE(TabFlushes().empty()) << "the gift tab is flushed only while the window is open";
  EXPECT_EQ(m().giftInfo->statsAry.size(), 12u) << "read to twelve";
  const auto& lib = CumulativeChargeCfg->awardLib;
  for (int i = 1; i <= 12; ++i) {
    const int want = CumulativeChargeRowState(lib[static_cast<size_t>(i - 1)], msg.ary.statsAry[static_cast<size_t>(i - 1)], 60000);
    EXPECT_EQ(m().GetGfitState(i), want) << i;
  }
  EXPECT_EQ(m().GetGfitState(1), 2);
  EXPECT_EQ(m().GetGfitState(2), 1);
  EXPECT_EQ(m().GetGfitState(5), 0);
  EXPECT_EQ(m().GetShowItem(), 2);
  EXPECT_EQ(m().GetRechargeGiftRedNum(), 1);
  // The arrows: claimable 2 to 4; selected 1 shows 1 to 3, so 4 lies right of it.
  EXPECT_EQ(m().GetLeftRed(1), 0);
  EXPECT_EQ(m().GetRightRed(1), 1);
  EXPECT_EQ(m().GetLeftRed(3), 1);
  EXPECT_EQ(m().GetRightRed(2), 0);

  // Only grade 3 claimable: it lies among the three shown from 1, so neither arrow.
  msg.ary.now_val = 20000;
  msg.ary.statsAry = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Send(msg);
  EXPECT_EQ(m().GetGfitState(3), 1);
  EXPECT_EQ(m().GetLeftRed(1), 0);
  EXPECT_EQ(m().GetRightRed(1), 0);

  // Entry i missing: unreached whatever the total; a negative total reads 0.
  window().SetOpen(true);
  msg.ary.statsAry = {1, 1};
  msg.ary.now_val = -5;
  Send(msg);
  EXPECT_EQ(TabFlushes(), (std::vector<int>{TabIndex::recharge_gift}));
  EXPECT_EQ(m().GetVal(), 0);
  EXPECT_EQ(m().GetGfitState(3), 0);
  // Every grade claimed: closed, no count.
  msg.ary.statsAry.assign(12, 1);
  msg.ary.now_val = 9'999'999;
  Send(msg);
  EXPECT_FALSE(m().IsRGOpen());
  EXPECT_EQ(m().GetRechargeGiftRedNum(), 0);
  EXPECT_EQ(m().GetShowItem(), 1);
}

TEST_F(ChargeEveryDay, ThreeDayAndSingleGear) {
  // Closed: no rows, no count.
  Send(ThreeDay(0, 3, 0));
  EXPECT_FALSE(m().IsTDCOpen());
  EXPECT_TRUE(m().GetTDayChargeGradeConfig().empty());
  EXPECT_EQ(m().GetThreeDayRedNum(), 0);

  // nGetFlag 2 is bit 1: day 1 claimed; days 1 and 2 recharged.
  Send(ThreeDay(1, 2, 2));
  EXPECT_EQ(TabFlushes().back(), TabIndex::three_day_charge);
  ASSERT_TRUE(m().IsTDCOpen());
  std::vector<std::pair<int, int>> rows;
  for (const auto& r : m().GetTDayChargeGradeConfig()) rows.push_back({r.index, r.GetState});
  EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {1, 1}})) << "claimable, unreached, claimed";
  EXPECT_EQ(m().GetThreeDayRedNum(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ThreeDayCharge), 1);
  // Bit 0 marks nothing.
  Send(ThreeDay(1, 1, 1));
  EXPECT_EQ(m().GetTDayChargeGradeConfig().front().index, 1);
  EXPECT_EQ(m().GetTDayChargeGradeConfig().front().GetState, 0);

  // Another act type is single gear: its rows by yb, but its tab and count stay off.
  SCNewRechargeGiftInfo gear;
  gear.actType = 77;
  gear.isOpen = 1;
  gear.nDayCount = 2;
  gear.nChargeFlag = 0b1110;  // gears 1 to 3 reached
  gear.nGetFlag = 0b0100;     // gear 2 claimed
  Send(gear);
  EXPECT_EQ(TabFlushes().back(), TabIndex::single_charge);
  std::vector<int> order;
  for (const auto& r : m().GetSingleChargeGradeConfig()) order.push_back(r.index);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(m().GetSingleChargeGradeConfig().front().yb, 1000);
  EXPECT_FALSE(m().IsSCOpen());
  EXPECT_EQ(m().GetSingleChargeRedNum(), 0);
  EXPECT_TRUE(m().IsTDCOpen()) << "the three-day state stays";
}

TEST_F(ChargeEveryDay, MultiStageClaimsAndTime) {
  SCMultiStageChargeInfo msg;
  msg.remainTime = 90061;  // 1 d 1 h 1 min 1 s
  msg.award_index = 2;
  msg.today_state = 0b011;         // stages 1 and 2 recharged today
  msg.reward_flag = {0b1, 0b1111111, 0};  // stage 1 day 1 claimed; stage 2 all claimed
  msg.continue_charge = {2, 7, 1};
  const double before = Now();
  Send(msg);
  ASSERT_TRUE(m().IsMultiChargeOpen());
  // The end on the frame clock: the frame of the arrival plus the seconds left.
  const double arrival = *m().remind_time - 90061;
  EXPECT_GE(arrival, before);
  EXPECT_LE(arrival, Now());
  EXPECT_EQ(m().GetActivityCloseTimeLab(arrival), "活动剩余：1天1时1分1秒");
  // Stage 1: day 2 first and ready; stage 2: all claimed, never; stage 3: not recharged today.
  EXPECT_EQ(m().GetMultiChargeRemindNum(), 1);
  EXPECT_EQ(m().GetMultiRemind(), (std::vector<int>{1, 0, 0}));
  const auto rows = m().GetCurListByIndex(1);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.front().index, 2);
  EXPECT_EQ(rows.front().tempIndex, 1);
  EXPECT_EQ(rows.back().index, 1) << "claimed last";
  ASSERT_TRUE(m().GetShowAwards(rows.front()));
  EXPECT_EQ(m().GetShowAwards(rows.front())->front().count, MultiStageRechargeCfg->list.at(1)[1].awards.at(2).front().count);
  EXPECT_EQ(m().GetShowAwards(rows.front())->front().id, MultiStageRechargeCfg->list.at(1)[1].awards.at(2).front().id);
  // A first unclaimed row whose day differs from the count is not ready.
  msg.continue_charge = {3, 7, 1};
  Send(msg);
  EXPECT_EQ(m().GetMultiChargeRemindNum(), 0);
  // A shorter flag list keeps the other stages' flags; a column the rows lack gives no awards.
  msg.reward_flag = {0};
  msg.award_index = 9;
  Send(msg);
  EXPECT_EQ(m().GetCurRewardFlag(2)[6], 1);
  EXPECT_EQ(m().GetCurRewardFlag(1)[0], 0);
  EXPECT_FALSE(m().GetShowAwards(m().GetCurListByIndex(1).front()));
  // Past its end: still open, the text empty; 0 closes it.
  EXPECT_EQ(m().GetActivityCloseTimeLab(arrival + 90062), "");
  EXPECT_TRUE(m().IsMultiChargeOpen());
  msg.remainTime = 0;
  Send(msg);
  EXPECT_FALSE(m().IsMultiChargeOpen());
}

TEST_F(ChargeEveryDay, TheLoginFlagStaysOutOfTheSumAndTheDayFlushes) {
  EXPECT_EQ(m().GetIsFirstLogin(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(1);
  EXPECT_EQ(m().GetIsFirstLogin(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeEveryDayLoginmind), 1);
  EXPECT_EQ(daily().GetRemindMaxNum(), 0) << "the login flag is not counted";
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ChargeEveryDayView), 1);

  window().flushes.clear();
  sink().ClearSent();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  RunFrames(2);
  ASSERT_FALSE(window().flushes.empty());
  EXPECT_EQ(window().flushes.back().tab, 0);
  EXPECT_TRUE(sink().sent().empty()) << "no request on a new day";
}

TEST_F(ChargeEveryDay, ClaimsAreSentAsAsked) {
  ChargeEveryDayCtrl::EveryDayChargeDrawAwardReq(3);
  ChargeEveryDayCtrl::CSRechargeGiftReq();
  ChargeEveryDayCtrl::CSNewRechargeGiftReq(1, 2);
  ChargeEveryDayCtrl::CSMultiStageChargeReq(2);
  EXPECT_EQ(SentLastFields<CSEveryDayChargeDrawAwardReq>(sink()), (nlohmann::json{{"index", 3}}));
  EXPECT_EQ(SentLastFields<CSRechargeGiftReq>(sink()), (nlohmann::json{{"index", 0}}));
  EXPECT_EQ(SentLastFields<CSNewRechargeGiftReq>(sink()), (nlohmann::json{{"actType", 1}, {"index", 2}}));
  EXPECT_EQ(SentLastFields<CSMultiStageRechargeReq>(sink()), (nlohmann::json{{"onType", 2}, {"onDay", 0}}));
}

// The daily recharge window itself (the controller's, given its name back).
class ChargeEveryDayWindow : public ChargeEveryDay {
 protected:
  ChargeEveryDayWindow() { ViewManager::Instance->RegisterView(daily().GetView(), ViewName::ChargeEveryDay); }
  ChargeEveryDayView& w() { return *daily().GetView(); }
  bool OpenAt(std::optional<int> tab, const char* widget) {
    ViewManager::Instance->Open(ViewName::ChargeEveryDay, tab);
    for (int i = 0; i < 30 && !w().GetWidget(widget); ++i) RunFrames(1);
    RunFrames(3);
    return w().IsOpen() && w().GetWidget(widget);
  }
  Node* RowNode(ListView* list, int i, const char* name) {
    BaseRender* r = list ? list->GetItemAt(i) : nullptr;
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it != r->node_t_list.end() ? it->second.get() : nullptr;
  }
};

TEST_F(ChargeEveryDayWindow, TheDailyTabListsItsGradesAndClaimsAReachedOne) {
  m().SetIsFirstLogin(1);
  SCEveryDayChargeDataRet msg;
  msg.every_day_charge_count = 3000;
  msg.every_day_grade_list = {1, 0, 0, 0};
  Send(msg);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_goto_cost"));
  EXPECT_EQ(w().GetShowIndex(), TabIndex::charge_everyday) << "no tab: the daily tab";
  EXPECT_EQ(m().GetIsFirstLogin(), 0) << "the first layout load clears the login flag";
  ListView* list = w().GetList(TabIndex::charge_everyday);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), static_cast<int>(m().GetEveryDayChargeGradeConfig()->size()));
  // Sorted unclaimed first: grade 2 (3000, reached), then the unreached ones, grade 1 last.
  std::vector<int> codes;
  for (int i = 1; i <= list->GetCount(); ++i) codes.push_back(AwardInfoListRender::RowCode(list->GetDataList()[i - 1]));
  EXPECT_EQ(codes.front(), 1);
  EXPECT_EQ(codes.back(), 2);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), list->GetCount() - 2);
  ASSERT_TRUE(RowNode(list, 1, "btn_draw"));
  EXPECT_TRUE(dynamic_cast<Widget*>(RowNode(list, 1, "btn_draw"))->isEnabled());
  EXPECT_FALSE(dynamic_cast<Widget*>(RowNode(list, 2, "btn_draw"))->isEnabled()) << "unreached: disabled";

  sink().ClearSent();
  auto* row1 = dynamic_cast<AwardInfoListRender*>(list->GetItemAt(1));
  ASSERT_TRUE(row1);
  row1->OnClickDraw();
  EXPECT_EQ(SentLastFields<CSEveryDayChargeDrawAwardReq>(sink()), (nlohmann::json{{"index", 2}}));
  auto* row2 = dynamic_cast<AwardInfoListRender*>(list->GetItemAt(2));
  ASSERT_TRUE(row2);
  sink().ClearSent();
  row2->OnClickDraw();
  EXPECT_TRUE(sink().Sent<CSEveryDayChargeDrawAwardReq>().empty()) << "an unreached row does not claim";

  // A reopening within the release delay keeps the layouts: the flag stays.
  w().Close();
  RunFrames(2);
  m().SetIsFirstLogin(1);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_goto_cost"));
  EXPECT_EQ(m().GetIsFirstLogin(), 1);
}

TEST_F(ChargeEveryDayWindow, AHiddenTabStillShowsItsContentAndTheDotsFollowEveryReminder) {
  SCNewRechargeGiftInfo gear;
  gear.actType = 77;
  gear.isOpen = 1;
  gear.nDayCount = 2;
  gear.nChargeFlag = 0b1110;
  Send(gear);
  ASSERT_TRUE(OpenAt(TabIndex::single_charge, "btn_single_goto_cost"));
  EXPECT_FALSE(w().IsTabShown(TabIndex::single_charge)) << "its toggle stays hidden";
  ASSERT_TRUE(w().GetList(TabIndex::single_charge));
  EXPECT_EQ(w().GetList(TabIndex::single_charge)->GetCount(), static_cast<int>(m().GetSingleChargeGradeConfig().size()));
  EXPECT_GT(w().GetList(TabIndex::single_charge)->GetCount(), 0);

  // Three-day closed: its toggle hidden and its list empty.
  Send(ThreeDay(0, 3, 0));
  EXPECT_FALSE(w().IsTabShown(TabIndex::three_day_charge));
  // A daily grade reached: the daily dot appears on the reminder change.
  EXPECT_FALSE(w().GetTabbar()->GetRemindByIndex(TabIndex::charge_everyday));
  SCEveryDayChargeDataRet msg;
  msg.every_day_charge_count = 600;
  msg.every_day_grade_list = {0, 0, 0, 0};
  Send(msg);
  RunFrames(2);
  EXPECT_TRUE(w().GetTabbar()->GetRemindByIndex(TabIndex::charge_everyday));
}


// ---- the recharge gift tab ----

class RechargeGiftTab : public ChargeEveryDayWindow {
 protected:
  bool OpenGifts(const ViewValue& param = ViewValue()) {
    ViewManager::Instance->Open(ViewName::ChargeEveryDay, TabIndex::recharge_gift, param);
    for (int i = 0; i < 30 && !w().GetGiftList(); ++i) RunFrames(1);
    RunFrames(3);
    return w().GetGiftList() != nullptr;
  }
  ListView& strip() { return *w().GetGiftList(); }
  // The grade whose card stands at the strip's left edge.
  int LeftGrade() {
    const float x = -strip().GetView()->getInnerContainerPosition().x;
    return static_cast<int>(x / strip().GetItemSize().width + 0.5f) + 1;
  }
  // Card g, scrolled into view (this moves the strip).
  RechargeGiftItemRender* Card(int g) {
    strip().JumpToIndex(g);
    return dynamic_cast<RechargeGiftItemRender*>(strip().GetItemAt(g));
  }
  Node* CardNode(int g, const char* name) { return RowNode(&strip(), g, name); }
  std::string Progress(int g) {
    Card(g);
    auto* l = dynamic_cast<Label*>(CardNode(g, "label_des4"));
    return l ? l->getString() : "<none>";
  }
  bool GetEnabled(int g) {
    Card(g);
    auto* b = dynamic_cast<Widget*>(CardNode(g, "btn_get"));
    return b && b->isVisible() && b->isEnabled();
  }
  // Grades before `claimed_to` claimed, the accumulated recharge `val` units.
  void Gifts(int claimed_to, int64_t val) {
    SCRechargeGiftInfo msg;
    msg.ary.now_val = val;
    msg.ary.statsAry.assign(12, 0);
    for (int i = 0; i < claimed_to - 1; ++i) msg.ary.statsAry[static_cast<size_t>(i)] = 1;
    Send(msg);
  }
  bool Dot(const char* name) {
    Node* n = w().GetWidget(name);
    return n && n->isVisible();
  }
};

TEST_F(RechargeGiftTab, CardsBeforeAnyMessageAndTheProgressInWholeYuan) {
  ASSERT_TRUE(OpenGifts());
  ASSERT_EQ(strip().GetCount(), 12);
  for (int g = 1; g <= 12; ++g) EXPECT_FALSE(GetEnabled(g)) << g;
  EXPECT_EQ(Progress(1), "当前充值:0/50");
  EXPECT_EQ(Card(1)->GetNumber()->GetText(), "50");
  EXPECT_EQ(Progress(12), "当前充值:0/50000");
  // 123 yuan and 45 units: the units below a yuan are dropped.
  Gifts(1, 12345);
  EXPECT_EQ(Progress(1), "当前充值:123/50");
  EXPECT_TRUE(GetEnabled(1));
  EXPECT_FALSE(GetEnabled(3)) << "123 yuan do not reach 200";
  // Backgrounds 0 to 5 (grades 6 on share 5), titles by grade.
  for (auto [g, bg] : {std::pair{1, "img_item_bg0"}, std::pair{6, "img_item_bg5"}, std::pair{12, "img_item_bg5"}}) {
    Card(g);
    EXPECT_NE(dynamic_cast<ImageView*>(CardNode(g, "img_item_bg"))->getTexturePath().find(bg), std::string::npos) << g;
    EXPECT_NE(dynamic_cast<ImageView*>(CardNode(g, "img_rg"))->getTexturePath().find("img_rg" + std::to_string(g)),
              std::string::npos);
  }
}

TEST_F(RechargeGiftTab, AClaimableCardClaimsAndAClaimedOneShowsItsMark) {
  Gifts(1, 10000);  // grades 1 and 2 reached
  ASSERT_TRUE(OpenGifts());
  sink().ClearSent();
  Card(3);
  EXPECT_FALSE(XUI::SimulateClick(CardNode(3, "btn_get"))) << "unreached: disabled";
  Card(2);
  ASSERT_TRUE(XUI::SimulateClick(CardNode(2, "btn_get")));
  EXPECT_EQ(SentLastFields<CSRechargeGiftReq>(sink()), (nlohmann::json{{"index", 2}}));
  // The server's answer redraws the open tab: grade 2 claimed.
  Gifts(3, 10000);
  Card(2);
  EXPECT_FALSE(CardNode(2, "btn_get")->isVisible());
  EXPECT_TRUE(CardNode(2, "txt_ylq")->isVisible());
  Card(3);
  EXPECT_FALSE(CardNode(3, "txt_ylq")->isVisible());
}

TEST_F(RechargeGiftTab, ArrowDotsFollowTheSelectedGrade) {
  struct Case {
    int claimable;  // the only claimable grade
    int rights;     // right-arrow clicks from grade 1
    bool left, right;
  } cases[] = {
      {4, 0, false, true},   // 4 lies beyond 1 + 2
      {3, 0, false, false},  // 3 does not
      {4, 1, false, false},  // selected 2: 4 is not beyond 2 + 2
      {4, 4, true, false},   // selected 5: 4 lies before it
  };
  const int64_t need[] = {5000, 10000, 20000, 50000};
  ASSERT_TRUE(OpenGifts());
  for (const Case& c : cases) {
    while (w().GetSelectHaoLiIndex() > 1) w().OnClickBtnLeft();
    Gifts(c.claimable, need[c.claimable - 1]);
    for (int i = 0; i < c.rights; ++i) ASSERT_TRUE(XUI::SimulateClick(w().GetWidget("btn_right")));
    EXPECT_EQ(w().GetSelectHaoLiIndex(), 1 + c.rights);
    EXPECT_EQ(Dot("img_left_red"), c.left) << c.claimable << " " << c.rights;
    EXPECT_EQ(Dot("img_right_red"), c.right) << c.claimable << " " << c.rights;
  }
  // The arrows stop at the ends.
  while (w().GetSelectHaoLiIndex() > 1) w().OnClickBtnLeft();
  w().OnClickBtnLeft();
  EXPECT_EQ(w().GetSelectHaoLiIndex(), 1);
  for (int i = 0; i < 15; ++i) w().OnClickBtnRight();
  EXPECT_EQ(w().GetSelectHaoLiIndex(), 12);
  EXPECT_EQ(strip().GetSelectIndex(), 12);
}

TEST_F(RechargeGiftTab, AFillBringsTheGradeWorthSeeingToTheLeftEdgeAndAJumpOnlyOnce) {
  // No record: grade 1; grade 4 claimable: grade 4; the selected grade stays 1.
  ASSERT_TRUE(OpenGifts());
  EXPECT_EQ(LeftGrade(), 1);
  Gifts(4, 50000);
  EXPECT_EQ(LeftGrade(), 4);
  EXPECT_EQ(w().GetSelectHaoLiIndex(), 1);
  w().Close();
  RunFrames(2);

  // A jump asked for by the opening applies to the first fill only.
  Advance(6);  // released
  ASSERT_TRUE(OpenGifts(ViewValue::Map({{"jump_index", ViewValue(6)}})));
  EXPECT_EQ(LeftGrade(), 6);
  Gifts(4, 50000);
  EXPECT_EQ(LeftGrade(), 4) << "a later fill scrolls by the grade worth seeing";
  // A jump past the grades is held to the last: the strip ends at its right edge.
  w().view_param = ViewValue::Map({{"jump_index", ViewValue(99)}});
  w().OnFlushGiftView();
  const int shown = static_cast<int>(strip().GetView()->getContentSize().width / strip().GetItemSize().width + 0.5f);
  EXPECT_EQ(LeftGrade(), 12 - shown + 1);
}

TEST_F(RechargeGiftTab, OnlyTheRolesProfessionRowsShowAndTheGridKeepsSixCells) {
  auto table = std::make_shared<CumulativeChargeTable>(*CumulativeChargeCfg);
  AwardEntry warrior{.type = 0, .id = 25, .count = 1};
  warrior.job = 1;
  AwardEntry mage = warrior;
  mage.id = 44;
  mage.job = 2;
  table->awardLib[0].awards = {warrior, mage};
  CumulativeChargeCfg = std::shared_ptr<const CumulativeChargeTable>(table);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  ASSERT_TRUE(OpenGifts());
  BaseGrid* grid = Card(1)->GetGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetCellCount(), 6);
  ASSERT_TRUE(grid->GetCell(0) && grid->GetCell(0)->HasData());
  EXPECT_EQ(grid->GetCell(0)->GetData().AsObject<CommonFunc::AwardData>()->id, 44);
  EXPECT_FALSE(grid->GetCell(1)->HasData()) << "the other profession's row is not shown";
}


// ---- the multi-stage tab ----

std::string RichString(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class MultiStageTab : public ChargeEveryDayWindow {
 protected:
  static SCMultiStageChargeInfo Info(uint32_t today, uint32_t stage1_claimed, int32_t stage1_days) {
    SCMultiStageChargeInfo msg;
    msg.remainTime = 3600;
    msg.award_index = 1;
    msg.today_charge = 6800;
    msg.today_state = today;
    msg.reward_flag = {stage1_claimed, 0, 0};
    msg.continue_charge = {stage1_days, 0, 0};
    return msg;
  }
  bool OpenStages() {
    ViewManager::Instance->Open(ViewName::ChargeEveryDay, TabIndex::multi_stage_charge);
    for (int i = 0; i < 30 && !w().GetMultiList(); ++i) RunFrames(1);
    RunFrames(3);
    return w().GetMultiList() != nullptr;
  }
  ListView& days() { return *w().GetMultiList(); }
  // What row i (of the sorted list) shows: "claimed", "get", "go", the continue text or "".
  std::string Shows(int i) {
    days().JumpToIndex(i);
    auto seen = [&](const char* name) {
      Node* n = RowNode(&days(), i, name);
      return n && n->isVisible();
    };
    std::string out;
    if (seen("img_already_multicharge")) out += "claimed";
    if (seen("btn_get_multi")) out += "get";
    if (seen("btn_multicharge_goto")) out += "go";
    return out + RichString(RowNode(&days(), i, "rich_continue_multicharge"));
  }
  MultiAwardInfoRender* Row(int i) {
    days().JumpToIndex(i);
    return dynamic_cast<MultiAwardInfoRender*>(days().GetItemAt(i));
  }
};

TEST_F(MultiStageTab, EachRowShowsWhatThePlayerCanDo) {
  struct Case {
    const char* what;
    uint32_t today, claimed;
    int32_t count;
    std::vector<std::string> rows;  // rows 1 to 3 and 7 of the sorted list
    bool dot;
  } cases[] = {
      {"all claimed", 1, 0b1111111, 7, {"claimed", "claimed", "claimed", "claimed"}, false},
      {"recharged, day 1 claimable", 1, 0, 1, {"get", "需连续充值2天", "需连续充值3天", "需连续充值7天"}, true},
      {"recharged, first unclaimed day not the count", 1, 0b1, 3, {"需连续充值1天", "需连续充值2天", "需连续充值3天", "claimed"}, false},
      {"not recharged today", 0, 0, 0, {"go", "需连续充值2天", "需连续充值3天", "需连续充值7天"}, false},
  };
  Send(Info(0, 0, 0));
  ASSERT_TRUE(OpenStages());
  EXPECT_TRUE(w().HasMultiTimeQuest());
  for (const Case& c : cases) {
    Send(Info(c.today, c.claimed, c.count));
    ASSERT_EQ(days().GetCount(), 7) << c.what;
    const int at[] = {1, 2, 3, 7};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(Shows(at[k]), c.rows[k]) << c.what << " row " << at[k];
    EXPECT_EQ(w().GetMultiTabbar()->GetRemindByIndex(1), c.dot) << c.what;
  }
  // The claim button carries its effect; the row's amount is the stage's in yuan, its day its index.
  Send(Info(1, 0, 1));
  days().JumpToIndex(1);
  EXPECT_TRUE(XUI::HasButtonEffect(RowNode(&days(), 1, "btn_get_multi")));
  EXPECT_EQ(Row(1)->GetNumber()->GetText(), "68");
  EXPECT_EQ(dynamic_cast<Label*>(RowNode(&days(), 1, "text_day_num"))->getString(), "1");
  EXPECT_EQ(dynamic_cast<Label*>(w().GetWidget("text_multichage_remnum"))->getString(), "今日已充值：6800");
}

TEST_F(MultiStageTab, StagesAwardColumnsAndBadStages) {
  Send(Info(0b010, 0, 0));
  ASSERT_TRUE(OpenStages());
  EXPECT_EQ(w().GetMultiCurIndex(), 1);
  EXPECT_EQ(Shows(1), "go");
  // Stage 2, chosen on its tab, is recharged today; a flush keeps it.
  w().MultiSelectCallBack(2);
  EXPECT_EQ(m().GetCurIndex(), 2);
  EXPECT_EQ(Row(1)->GetNumber()->GetText(), "98");
  Send(Info(0b010, 0, 0));
  EXPECT_EQ(w().GetMultiCurIndex(), 2);
  EXPECT_EQ(Shows(1), "需连续充值1天") << "recharged today, the count 0 is not day 1";
  // The current column's awards; a column the rows lack shows none.
  EXPECT_EQ(Row(1)->GetAwardList()->GetCount(), static_cast<int>(MultiStageRechargeCfg->list.at(2)[0].awards.at(1).size()));
  SCMultiStageChargeInfo msg = Info(0b010, 0, 0);
  msg.award_index = 9;
  Send(msg);
  EXPECT_EQ(Row(1)->GetAwardList()->GetCount(), 0);
  // A stage outside the table shows nothing.
  w().MultiSelectCallBack(7);
  EXPECT_EQ(days().GetCount(), 0);
}

TEST_F(MultiStageTab, ClaimStaysGoClosesAndTheTimeRunsUntilRelease) {
  Send(Info(1, 0, 1));
  ASSERT_TRUE(OpenStages());
  auto* time = w().GetWidget("rich_multicharge_time");
  EXPECT_EQ(RichString(time), "活动剩余：0天0时59分59秒");
  sink().ClearSent();
  days().JumpToIndex(1);
  ASSERT_TRUE(XUI::SimulateClick(RowNode(&days(), 1, "btn_get_multi")));
  EXPECT_EQ(SentLastFields<CSMultiStageRechargeReq>(sink()), (nlohmann::json{{"onType", 1}, {"onDay", 1}}));
  EXPECT_TRUE(w().IsOpen()) << "a claim leaves the window open";

  Send(Info(0, 0, 1));
  days().JumpToIndex(1);
  ASSERT_TRUE(XUI::SimulateClick(RowNode(&days(), 1, "btn_multicharge_goto")));
  RunFrames(2);
  EXPECT_FALSE(w().IsOpen()) << "going to recharge closes the window";
  // Closed but not yet released: the time still runs.
  Advance(2);
  EXPECT_NE(RichString(time), "活动剩余：0天0时59分59秒");
  EXPECT_NE(RichString(time), "");
  EXPECT_TRUE(w().HasMultiTimeQuest());
  Advance(4);
  EXPECT_FALSE(w().HasMultiTimeQuest()) << "released";
  EXPECT_EQ(w().GetMultiCurIndex(), 1);

  // Past the end the text is empty while the tab stays.
  ASSERT_TRUE(OpenStages());
  Advance(3601);
  EXPECT_EQ(RichString(w().GetWidget("rich_multicharge_time")), "");
  EXPECT_TRUE(w().IsTabShown(TabIndex::multi_stage_charge));
}

}  // namespace
