// The continuous recharge headless: the day records in display order with their real positions,
// the icon and reminder by time left and claim states, the window's tabs, rows, dots and claims,
// and the close timer, which counts on the frame clock so that the device's clock moves nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/recharge_reward_tables.h"
#include "game/continu_recharge/continu_recharge_ctrl.h"
#include "game/continu_recharge/continu_recharge_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

namespace D = ContinueRechargeDrawTypes;
using Grades = std::vector<std::vector<int32_t>>;

// Plays the server's part by injecting info messages and then reads the result from the model, the
// HUD hooks, the window and the sent requests. The fixture loads the reward table before it builds
// the controller, since grades and awards are looked up there. A message carries one list of day
// states per grade, and the tests name grades and days by their place counted from 1. A claim only
// sends a request, so the shown states stay as they are until another info message arrives.
class ContinuRechargeTest : public ChargeFirstHost {
 protected:
  // The load is checked with EXPECT because gtest's ASSERT macros can't be used in a constructor.
  // Flushes noted while the controller was built are cleared, so a test counts only those it
  // causes itself.
  ContinuRechargeTest() {
    RegisterRechargeRewardTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kContinueRechargeConfig)).is_loaded_mark());
    ctrl_ = std::make_unique<ContinuRechargeCtrl>();
    hud().flushes.clear();
  }
  // The controller is destroyed before the shared tables are released, so it never outlives the
  // configuration.
  ~ContinuRechargeTest() override {
    ctrl_.reset();
    ContinueRechargeDrawType.reset();
    ContinueRechargeCfg.reset();
  }
  ContinuRechargeCtrl& ctrl() { return *ctrl_; }
  ContinuRechargeData& model() { return *ctrl_->data; }
  ContinuRechargeView& window() { return *ctrl_->GetView(); }

  // `grades[g][d]` is the state of day d + 1 in grade g + 1, and `remain` is in seconds. The two
  // frames let the message be handled before the caller looks.
  void Push(Grades grades, int64_t remain, int64_t today = 0) {
    sink().Inject(SCContinuReChargeInfo{std::move(grades), remain, today});
    RunFrames(2);
  }
  // Gives the window at most 30 frames to create its award list and three more to settle. A window
  // that never loads returns false and does not hang the test.
  bool Open() {
    ViewManager::Instance->Open(ViewName::ContinuRechargeView);
    for (int i = 0; i < 30 && !window().GetAwardList(); ++i) RunFrames(1);
    RunFrames(3);
    return window().IsOpen() && window().GetAwardList();
  }
  int Remind() { return RemindManager::Instance->GetRemind(RemindName::ContinuRechargeView); }
  // The shown rows' positions, top first.
  std::vector<int32_t> Rows() {
    // Reads the list's data and not its renders, so rows that have no render yet are included.
    std::vector<int32_t> out;
    for (const ViewValue& v : window().GetAwardList()->GetDataList())
      if (const auto* r = v.AsObject<ContinuRechargeRow>()) out.push_back(r->record.nIndex);
    return out;
  }
  // The render of the row at `i` from the top (from 0), once the list has made it.
  RechargeAwardRender* Row(int i) {
    // The list counts its items from 1, hence i + 1. The result is null when no render appears
    // within the wait.
    ListView* list = window().GetAwardList();
    RunUntil([&] { return list->GetItemAt(i + 1) != nullptr; }, 5);
    return dynamic_cast<RechargeAwardRender*>(list->GetItemAt(i + 1));
  }
  // Null when the row has no node of that name. The row keeps ownership of the node returned.
  static Node* In(RechargeAwardRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  std::string TimeText() {
    auto* l = dynamic_cast<Label*>(window().GetWidget("text_remain_time"));
    return l ? l->getString() : "";
  }

 private:
  std::unique_ptr<ContinuRechargeCtrl> ctrl_;
};

TEST_F(ContinuRechargeTest, AGradeListsClaimableThenNotYetThenClaimedEachByPosition) {
  struct Case {
    std::vector<int32_t> states;
    std::vector<int32_t> order;
  } cases[] = {
      {{D::AlreadyDraw, D::NotDraw, D::CanDraw, D::CanDraw}, {3, 4, 2, 1}},
      {{9, D::AlreadyDraw, D::NotDraw}, {3, 1, 2}},  // a state the server does not define sits with the claimed
      {{}, {}},
  };
  for (const Case& c : cases) {
    // For the first case, days 3 and 4 are claimable, day 2 is not yet and day 1 is claimed, which
    // gives 3, 4, 2, 1. Days in the same state keep their position order.
    model().SetDrawFlag({c.states});
    std::vector<int32_t> got;
    for (const ContinuRechargeRecord& r : model().GetDrawdFlagByGrade(1)) got.push_back(r.nIndex);
    EXPECT_EQ(got, c.order);
  }
  EXPECT_TRUE(model().GetDrawdFlagByGrade(2).empty()) << "a grade the message lacks";
  EXPECT_FALSE(model().GetCanDrawAwardByGrade(2));
  // The empty lists keep grade 4 in its place. The count of 2 is the unclaimed days across grades:
  // one not yet in grade 1 and one claimable in grade 4.
  model().SetDrawFlag({{D::NotDraw}, {}, {}, {D::CanDraw, D::AlreadyDraw}});
  EXPECT_TRUE(model().GetCanDrawAwardByGrade(4)) << "a grade beyond the table keeps its records";
  EXPECT_EQ(model().GetReceiveCount(), 2);
}

TEST_F(ContinuRechargeTest, TheIconShowsWhileTimeIsLeftAndADayIsUnclaimed) {
  EXPECT_FALSE(ctrl().GetContinuRechargeIconOpen()) << "no info yet";
  Push({{D::NotDraw, D::AlreadyDraw}}, 600);
  EXPECT_TRUE(ctrl().GetContinuRechargeIconOpen());
  EXPECT_EQ(Remind(), 0) << "nothing claimable";
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  Push({{D::AlreadyDraw}, {D::AlreadyDraw, D::AlreadyDraw}}, 600);
  EXPECT_FALSE(ctrl().GetContinuRechargeIconOpen()) << "all claimed, time left";
  EXPECT_EQ(Remind(), 0);
  Push({{D::NotDraw}, {D::AlreadyDraw, D::CanDraw}}, 600);
  EXPECT_EQ(Remind(), 1) << "one claimable day anywhere";
  // The model keeps such a grade's records and calls it claimable, yet the reminder passes over
  // it. The two answers differ on purpose here.
  Push({{D::NotDraw}, {}, {}, {D::CanDraw}}, 600);
  EXPECT_EQ(Remind(), 0) << "a grade the table lacks counts for nothing";
  // The day is claimable, so the hidden icon can come only from the time, which is stored as 0.
  Push({{D::CanDraw}}, -5);
  EXPECT_EQ(model().GetRemainTime(), 0) << "a negative count is none";
  EXPECT_FALSE(ctrl().GetContinuRechargeIconOpen()) << "no time left hides it at once";
}

TEST_F(ContinuRechargeTest, TheWindowAsksListsTheGradeAndClaimsTheRealPosition) {
  Push({{D::AlreadyDraw, D::NotDraw, D::CanDraw, D::CanDraw}, {D::NotDraw, D::AlreadyDraw}}, 3600, 1500);
  ASSERT_TRUE(Open());
  EXPECT_EQ(sink().Sent<CSReqContinuRechargeInfo>().size(), 1u) << "opening asks for the state";
  EXPECT_EQ(window().GetCurGrade(), 1);
  EXPECT_EQ(Rows(), (std::vector<int32_t>{3, 4, 2, 1}));
  // The expected count comes from the loaded table, whose index 0 is grade 1.
  EXPECT_EQ(window().GetShowList()->GetCount(), static_cast<int>(ContinueRechargeCfg->ItemShow[0].size()));
  auto* today = dynamic_cast<Label*>(window().GetWidget("text_recharge_count"));
  ASSERT_TRUE(today);
  EXPECT_NE(today->getString().find("1500"), std::string::npos);
  EXPECT_TRUE(window().GetTabbar()->GetRemindByIndex(1));
  EXPECT_FALSE(window().GetTabbar()->GetRemindByIndex(2)) << "only not-yet and claimed days";

  // The rows' buttons by state: claimable, not yet, claimed.
  struct Case {
    int row;
    bool shown, enabled, mark;
  } cases[] = {{0, true, true, false}, {2, true, false, false}, {3, false, false, true}};
  // By the order above, row 0 is day 3, row 2 is day 2 and row 3 is day 1. A claimed row swaps its
  // button for the mark, while a day not yet reached keeps a disabled button.
  for (const Case& c : cases) {
    RechargeAwardRender* r = Row(c.row);
    ASSERT_TRUE(r) << c.row;
    auto* btn = dynamic_cast<Button*>(In(r, "btn_draw"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->isVisible(), c.shown) << c.row;
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.row;
    EXPECT_EQ(In(r, "img_drawn")->isVisible(), c.mark) << c.row;
    EXPECT_EQ(r->GetAwardCells()->GetCount(), 5) << "the day entry's awards";
  }
  TapNode(In(Row(0), "btn_draw"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSReqContinuRechargeDraw>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSReqContinuRechargeDraw>()[0].grade_index, 1);
  EXPECT_EQ(sink().Sent<CSReqContinuRechargeDraw>()[0].day_index, 3) << "the first row is day 3";
  // No answer is injected after the request, so this would fail if the window marked the day
  // claimed by itself.
  EXPECT_EQ(Rows(), (std::vector<int32_t>{3, 4, 2, 1})) << "nothing changes before the answer";

  // Grade 2, and a grade whose list is longer than the table's days.
  window().GetTabbar()->SelectIndex(2);
  RunFrames(2);
  EXPECT_EQ(window().GetCurGrade(), 2);
  EXPECT_EQ(Rows(), (std::vector<int32_t>{1, 2}));
  window().GetTabbar()->SelectIndex(3);
  RunFrames(2);
  EXPECT_TRUE(Rows().empty()) << "a grade without a list";
  EXPECT_FALSE(window().GetTabbar()->GetRemindByIndex(3));
  // Nine days in the only grade. Tab 1 is selected before the push, because the new message has no
  // list for the other tabs.
  Grades long_grade(1, std::vector<int32_t>(9, D::NotDraw));
  window().GetTabbar()->SelectIndex(1);
  Push(long_grade, 3600);
  ASSERT_EQ(Rows().size(), 9u);
  // Row 9 may have no render while it is out of sight, so the list is scrolled before Row waits
  // for it.
  window().GetAwardList()->JumpToBottom();
  ASSERT_TRUE(Row(8));
  EXPECT_EQ(Row(8)->GetAwardCells()->GetCount(), 0) << "a day the table lacks shows no awards";
  EXPECT_FALSE(In(Row(8), "img_day")->isVisible());
}

TEST_F(ContinuRechargeTest, TheFrameClockEndsTheActivityAndTheDeviceClockDoesNot) {
  Push({{D::CanDraw}}, 7200);
  ASSERT_TRUE(Open());
  Advance(1.1);
  // One second off 7200 leaves 7199 s: 1 h 59 min 59 s. The extra tenth in the step makes sure
  // that the tick has passed.
  EXPECT_EQ(TimeText(), "活动剩余：0天1时59分59秒");
  // The device's clock an hour on: the time left and the icon stay.
  TimeService::Instance->SetDeviceClock(TimeService::Instance->GetServerTime() + 3600, 8 * 3600);
  Advance(1);
  // Had the countdown followed the device's clock, the hour's jump would have left about 59
  // minutes.
  EXPECT_EQ(TimeText(), "活动剩余：0天1时59分58秒");
  EXPECT_TRUE(ctrl().GetContinuRechargeIconOpen());
  // The frame clock past the end: the window closes, the icon goes and the HUD re-lays.
  hud().flushes.clear();
  // About 7198 s remain, so this step goes past the end.
  Advance(7200);
  EXPECT_FALSE(window().IsOpen());
  EXPECT_FALSE(ctrl().GetContinuRechargeIconOpen());
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_FALSE(ctrl().IsCloseTimerRunning());
  // A new info starts a new timer; no time left closes an open window at the next tick.
  Push({{D::CanDraw}}, 60);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(ctrl().IsCloseTimerRunning());
  Push({{D::CanDraw}}, 0);
  EXPECT_FALSE(ctrl().GetContinuRechargeIconOpen());
  // The push hides the icon at once, but the window is closed by the timer, so a tick has to pass
  // first.
  Advance(1.1);
  EXPECT_FALSE(window().IsOpen());
}

}  // namespace
