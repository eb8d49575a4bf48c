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
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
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

}  // namespace
