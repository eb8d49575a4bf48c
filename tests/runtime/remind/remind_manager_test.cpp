/*
 * Checks the counting of reminders: named counters, the groups that add them up and the events
 * both raise. A counter function is only asked when DoRemind, DoAllRemind or the manager's timer
 * recounts it; the getters return the count stored last. When a count changes, the event for the
 * name comes first, then one for each group that holds it. The fixture writes both kinds of event
 * into one list, so the cases can check the order as well as the values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "support/test_host.h"

namespace {

// The event bindings are declared last and so destroyed first; their callbacks write into fired,
// which has to outlive them.
class RemindTest : public TestHost {
 protected:
  RemindTest() {
    events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& n, int v) {
      fired.push_back("R " + n + "=" + std::to_string(v));
    }));
    events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::REMINDGROUP_CAHANGE,
                                                 [this](const std::string& g, int v) {
                                                   fired.push_back("G " + g + "=" + std::to_string(v));
                                                 }));
  }
  RemindManager rm;
  std::vector<std::string> fired;
  std::vector<ScopedEvent> events_;
};

TEST_F(RemindTest, RecountFiresOnlyOnChangeAndGroupsSumTheirMembers) {
  // The counters read these variables by reference, so a new value shows only after the next
  // recount.
  int mails = 0, gifts = 0;
  rm.RegisterCheckRemind([&](const std::string&) { return mails; }, "Mail");
  rm.RegisterCheckRemind([&](const std::string&) { return gifts; }, "Gift");
  rm.SetRemindGroup("Welfare", {"Mail", "Gift"});
  rm.AddRemindToGroup("RoleView", "Gift");  // a name in two groups

  mails = 2;
  rm.DoRemind("Mail");
  rm.DoRemind("Mail");  // same count: silent
  gifts = 1;
  rm.DoRemind("Gift");
  // Mail 2 makes Welfare 2, then Gift 1 makes it 2 + 1 = 3 and RoleView 1. Registering and
  // grouping while the counts were 0 raised nothing.
  EXPECT_EQ(fired, (std::vector<std::string>{"R Mail=2", "G Welfare=2", "R Gift=1", "G Welfare=3", "G RoleView=1"}));
  EXPECT_EQ(rm.GetRemind("Mail"), 2);
  EXPECT_EQ(rm.GetRemindGroup("Welfare"), 3);
  EXPECT_EQ(rm.GetRemindGroup("RoleView"), 1);

  // Each recount reports the group's sum at once, member by member.
  fired.clear();
  mails = 3;
  gifts = 0;
  rm.DoRemind("Mail");
  rm.DoRemind("Gift");
  // Welfare passes through 3 + 1 = 4 because Gift still has its stored count of 1 until its own
  // recount brings the sum to 3.
  EXPECT_EQ(fired, (std::vector<std::string>{"R Mail=3", "G Welfare=4", "R Gift=0", "G Welfare=3", "G RoleView=0"}));
}

TEST_F(RemindTest, UnknownNamesAndGroupsCountZero) {
  EXPECT_EQ(rm.GetRemind("Nothing"), 0);
  EXPECT_EQ(rm.DoRemind("Nothing"), 0);
  EXPECT_EQ(rm.GetRemindGroup("NoGroup"), 0);
  EXPECT_TRUE(rm.GetRemindGroupMembers("NoGroup").empty());
  EXPECT_TRUE(fired.empty());
}

TEST_F(RemindTest, AMemberAddedLaterBringsItsCountIntoTheGroup) {
  rm.RegisterCheckRemind([](const std::string&) { return 4; }, "Boss");
  rm.DoRemind("Boss");
  fired.clear();
  // Joining a group raises only the group's event, here from 0 to 4, since the count of Boss
  // itself has not changed.
  rm.AddRemindToGroup("FuncControl", "Boss");
  rm.AddRemindToGroup("FuncControl", "Boss");  // once only
  EXPECT_EQ(fired, (std::vector<std::string>{"G FuncControl=4"}));
  EXPECT_EQ(rm.GetRemindGroupMembers("FuncControl").size(), 1u);
}

TEST_F(RemindTest, ACounterThatRecountsItselfIsNotReentered) {
  int calls = 0;
  rm.RegisterCheckRemind(
      [&](const std::string& name) {
        ++calls;
        // The nested call for the same name must return without running the counter again;
        // otherwise this would recurse without end.
        RemindManager::Instance->DoRemind(name);
        return 1;
      },
      "Loop");
  EXPECT_EQ(rm.DoRemind("Loop"), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LogHas("RemindManager:DoRemind recount of Loop while it counts"));
}

TEST_F(RemindTest, TimerCountersAreRecountedEverySecond) {
  int open_days = 0, plain = 0;
  rm.RegisterCheckRemind([&](const std::string&) { return open_days; }, "Timed", /*is_timer_check=*/true);
  rm.RegisterCheckRemind([&](const std::string&) { return plain; }, "Plain");
  open_days = 1;
  plain = 1;
  // Half a second is less than the one-second tick; the next advance brings the total to 1.1 s and
  // past it.
  Advance(0.5);
  EXPECT_EQ(rm.GetRemind("Timed"), 0);
  Advance(0.6);
  EXPECT_EQ(rm.GetRemind("Timed"), 1);
  EXPECT_EQ(rm.GetRemind("Plain"), 0);  // only DoRemind recounts it
  // Without timer counters the manager's timer goes away.
  rm.UnRegisterCheckRemind("Timed");
  open_days = 5;
  Advance(2);
  // Removing the counter keeps its last count: open_days is 5 by now, but the stored 1 stays.
  EXPECT_EQ(rm.GetRemind("Timed"), 1);
  rm.DoAllRemind();
  EXPECT_EQ(rm.GetRemind("Plain"), 1);
}

// A longer period: recounted at the first tick once the period has passed, also when one frame
// jumps the clock on by the whole period; the one-second counters keep their pace beside it.
TEST_F(RemindTest, ATimerCounterWithAPeriodWaitsForItsPeriod) {
  // The counters return their own number of runs, so the variables show exactly how often each was
  // asked. Registration alone does not run them.
  int slow_runs = 0, fast_runs = 0;
  rm.RegisterCheckRemind([&](const std::string&) { return ++slow_runs; }, "Slow", true, 15);
  rm.RegisterCheckRemind([&](const std::string&) { return ++fast_runs; }, "Fast", true);
  Advance(14.5, 0.5);
  EXPECT_EQ(slow_runs, 0);
  // A lower bound leaves room for where the first tick falls within the 14.5 s.
  EXPECT_GE(fast_runs, 13);
  Advance(1, 0.5);
  EXPECT_EQ(slow_runs, 1) << "15 s after its registration";
  // The clock reaches 29.5 s, still less than 15 s after the recount of Slow.
  Advance(14, 0.5);
  EXPECT_EQ(slow_runs, 1);
  Step(15);
  EXPECT_EQ(slow_runs, 2) << "a clock stepped by the period recounts at the next tick";
  Step(1);
  // The jump to 44.5 s gave one recount, and the period starts afresh from there, so nothing is
  // due one second later.
  EXPECT_EQ(slow_runs, 2);
}

}  // namespace
