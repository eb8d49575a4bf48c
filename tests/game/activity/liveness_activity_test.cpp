// The liveness window's activity page over the daily activity schedule: the common activities'
// rows, the content drawn once per activity, the refresh every 300 s on whatever tab is shown
// (the remembered position selected again), the timer set when the page is built, the join
// button, and the liveness red dot that only its own reminder moves.
#include <gtest/gtest.h>

#include "activity_host.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "protocol/map_msg.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

using namespace activity_test;

class LivenessActivityPage : public ActivityHost {
 protected:
  void SetUp() override {
    At(1, 10, 0);
    StdActivityRow escort = Act(4, {{0, {W("11", "30", "12", "00"), W("20", "00", "20", "30")}}});
    escort.Delivery = "moveto,92,2";
    escort.ruleDesc = "护送规则";
    escort.awardIcons = {AwardEntry{0, 852, 3}};
    StdActivityRow worship = Act(6, {{0, {W("15", "00", "15", "30")}}});
    StdActivityRow dungeon = Act(9001, {{0, {W("00", "00", "24", "00")}}});
    SetTable({escort, worship, dungeon});
    MakeCtrl();
    // The HUD host's stand-in for the liveness icon's window gives way to the real one.
    ViewManager::Instance->UnRegisterView(ViewName::Liveness);
    view_ = std::make_unique<LivenessView>();
  }
  void TearDown() override { view_.reset(); }
  LivenessView& view() { return *view_; }
  void Open(int tab) {
    ViewManager::Instance->Open(ViewName::Liveness, tab);
    RunFrames(4);
  }
  std::vector<int> Ids() {
    std::vector<int> out;
    for (const ViewValue& v : view().GetActivityList()->GetDataList()) out.push_back(v.AsObject<ActivityItem>()->type);
    return out;
  }
  int CurType() {
    ListView* l = view().GetActivityList();
    const int i = l->GetSelectIndex();
    return i >= 1 && i <= l->GetCount() ? l->GetDataList()[static_cast<size_t>(i - 1)].AsObject<ActivityItem>()->type : 0;
  }

  std::unique_ptr<LivenessView> view_;
};

TEST_F(LivenessActivityPage, ListsTheCommonActivitiesAndDrawsTheContentOncePerActivity) {
  Open(TabIndex::hd_activity_view);
  ASSERT_TRUE(view().IsOpen());
  const std::vector<int> ids = Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 4), 2) << "two windows of the escort, two rows";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 9001), 0) << "category 1 only";
  EXPECT_EQ(view().GetSelectIndex(), 1);
  EXPECT_EQ(view().content_draws(), 1);
  int first = 0, second = 0, other = 0;
  for (int i = 1; i <= static_cast<int>(ids.size()); ++i) {
    if (ids[static_cast<size_t>(i - 1)] == 4) (first ? second : first) = i;
    else other = i;
  }
  view().SelectRow(first);
  view().SelectRow(second);
  RunFrames(2);
  const int draws = view().content_draws();
  EXPECT_LE(draws, 2);
  view().SelectRow(first);
  RunFrames(2);
  EXPECT_EQ(view().content_draws(), draws) << "the same activity is not drawn again";
  view().SelectRow(other);
  RunFrames(2);
  EXPECT_EQ(view().content_draws(), draws + 1);

  // Join runs the escort's command and closes the window.
  view().SelectRow(first);
  RunFrames(2);
  view().OnClickJoin();
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSCommonTelePort>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCommonTelePort>()[0].param_value_1, 92);
  EXPECT_EQ(sink().Sent<CSCommonTelePort>()[0].param_value_2, 2);
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(LivenessActivityPage, TheRefreshRunsOnAnyTabAndSelectsTheRememberedPositionAgain) {
  Open(TabIndex::hd_activity_view);
  ASSERT_TRUE(view().IsRefreshArmed()) << "armed when the page is built";
  ASSERT_GE(Ids().size(), 3u);
  view().SelectRow(3);
  RunFrames(2);
  const int before = CurType();
  // The liveness tab is shown when the 300 s end; the schedule's order changed meanwhile.
  view().ChangeToIndex(TabIndex::liveness_view);
  RunFrames(2);
  StdActivityRow first = Act(5, {{0, {W("10", "30", "10", "50")}}});
  StdActivityRow escort = Act(4, {{0, {W("11", "30", "12", "00"), W("20", "00", "20", "30")}}});
  StdActivityRow worship = Act(6, {{0, {W("15", "00", "15", "30")}}});
  SetTable({first, escort, worship});
  Tick(static_cast<int>(LivenessView::kRefreshSeconds) + 1);
  RunFrames(2);
  EXPECT_EQ(Ids().size(), 4u) << "rebuilt while another tab is shown";
  EXPECT_EQ(view().GetSelectIndex(), 3);
  EXPECT_EQ(CurType(), Ids()[2]);
  EXPECT_NE(CurType(), before) << "the row at position 3 of the new order is another activity";
  EXPECT_TRUE(view().IsRefreshArmed()) << "armed again";

  // Closing cancels it; a reopening within the widgets' life does not arm it again, a reopening
  // after their release builds the page and does.
  ViewManager::Instance->Close(ViewName::Liveness);
  RunFrames(2);
  EXPECT_FALSE(view().IsRefreshArmed());
  EXPECT_EQ(view().GetSelectIndex(), 1);
  Open(TabIndex::hd_activity_view);
  EXPECT_FALSE(view().IsRefreshArmed());
  ViewManager::Instance->Close(ViewName::Liveness);
  Tick(static_cast<int>(XuiBaseView::kReleaseDelay) + 1);
  RunFrames(2);
  Open(TabIndex::hd_activity_view);
  EXPECT_TRUE(view().IsRefreshArmed());
}

TEST_F(LivenessActivityPage, OnlyTheLivenessReminderMovesTheTabDot) {
  Open(TabIndex::hd_activity_view);
  ASSERT_NE(view().GetTabbar(), nullptr);
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::Liveness), 1);
  RunFrames(2);
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ExperimentView), 0);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("AchieveAchievement"), 0);
  RunFrames(2);
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view)) << "other names leave the dots";
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::Liveness), 0);
  RunFrames(2);
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));
}

}  // namespace
