/*
 * Checks the timer quests: one-shot delays, repeating quests and quests with a fixed number of
 * runs. Adding a quest only queues it and returns a handle; callbacks run while a frame is
 * stepped, in order of due time. A handle stays tied to its one quest, so cancelling it later is
 * harmless even when that quest has long ended. Time moves only when a test steps frames, so each
 * case decides exactly what falls due together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/status.h"
#include "runtime/timer_quest.h"
#include "support/test_host.h"

namespace {

using Timers = TestHost;

TEST_F(Timers, ZeroDelayRunsOnTheNextFrameNotInsideTheCall) {
  int runs = 0;
  GlobalTimerQuest::AddDelayTimer([&] { ++runs; }, 0);
  EXPECT_EQ(runs, 0);
  Step(0);  // a frame that takes no time is still the next frame
  EXPECT_EQ(runs, 1);
  RunFrames(3);
  EXPECT_EQ(runs, 1);
}

// The inner timer is due at once but is left for the next frame; run in the same pass, a timer
// that adds itself again could keep a frame from ending.
TEST_F(Timers, ZeroDelayAddedFromATimerWaitsForTheFollowingFrame) {
  std::vector<long long> frames;
  GlobalTimerQuest::AddDelayTimer([&] {
    frames.push_back(Status::FrameCount);
    GlobalTimerQuest::AddDelayTimer([&] { frames.push_back(Status::FrameCount); }, 0);
  }, 0);
  RunFrames(3);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(Timers, DelayFiresOnceDue) {
  int runs = 0;
  GlobalTimerQuest::AddDelayTimer([&] { ++runs; }, 0.5);
  Step(0.49);
  EXPECT_EQ(runs, 0);
  // The quest is due when the elapsed time reaches the delay, 0.49 + 0.01 = 0.5; it need not
  // exceed it.
  Step(0.01);
  EXPECT_EQ(runs, 1);
}

TEST_F(Timers, RunQuestRepeatsAtItsInterval) {
  int runs = 0;
  GlobalTimerQuest::AddRunQuest([&] { ++runs; }, 1.0);
  for (int i = 0; i < 10; ++i) Step(0.5);  // 5 s
  // Ten frames of half a second fire at 1, 2, 3, 4 and 5 s.
  EXPECT_EQ(runs, 5);
  int every = 0;
  // An interval of 0 means once per frame, not over and over within one.
  GlobalTimerQuest::AddRunQuest([&] { ++every; }, 0);
  RunFrames(4);
  EXPECT_EQ(every, 4);
}

TEST_F(Timers, TimesTimerStopsAfterItsCount) {
  int runs = 0;
  QuestHandle h = GlobalTimerQuest::AddTimesTimer([&] { ++runs; }, 0.1, 3);
  // One second has room for about ten runs at this interval; the count of 3 ends the quest, and
  // its handle is no longer pending.
  Advance(1.0, 0.05);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(GlobalTimerQuest::IsPending(h));
  // A count of 0 creates no quest and returns handle 0.
  EXPECT_EQ(GlobalTimerQuest::AddTimesTimer([] {}, 0.1, 0), 0u);
}

TEST_F(Timers, CancelBeforeDuringAndAfterFiring) {
  int before = 0, during = 0, after = 0;
  QuestHandle h1 = GlobalTimerQuest::AddDelayTimer([&] { ++before; }, 0.1);
  GlobalTimerQuest::CancelQuest(h1);
  // Declared before the quest because the callback captures it by reference; by the time it runs,
  // the handle has been assigned.
  QuestHandle h2 = 0;
  h2 = GlobalTimerQuest::AddRunQuest([&] {
    ++during;
    GlobalTimerQuest::CancelQuest(h2);  // from its own callback
    GlobalTimerQuest::CancelQuest(h2);  // twice is harmless
  }, 0);
  QuestHandle h3 = GlobalTimerQuest::AddDelayTimer([&] { ++after; }, 0);
  RunFrames(5);
  GlobalTimerQuest::CancelQuest(h3);  // after it fired
  // A number that was not handed out as a handle is ignored.
  GlobalTimerQuest::CancelQuest(987654);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(after, 1);
  // Cancelled and finished quests alike leave nothing behind in the pending count.
  EXPECT_EQ(GlobalTimerQuest::Instance->PendingCount(), 0u);
}

// Both timers are due in the one frame of 0.2 s. The one created first runs first and cancels the
// other, so a quest has to be checked again right before its call.
TEST_F(Timers, ATimerCancelsAnotherDueInTheSameFrame) {
  int second = 0;
  QuestHandle h2 = 0;
  GlobalTimerQuest::AddDelayTimer([&] { GlobalTimerQuest::CancelQuest(h2); }, 0.1);
  h2 = GlobalTimerQuest::AddDelayTimer([&] { ++second; }, 0.1);
  Step(0.2);
  EXPECT_EQ(second, 0);
}

TEST_F(Timers, HandlesAreNeverReused) {
  QuestHandle a = GlobalTimerQuest::AddDelayTimer([] {}, 0);
  Step(0);
  QuestHandle b = GlobalTimerQuest::AddDelayTimer([] {}, 0);
  // Quest a has already fired when b is made, which is when a reused number would show.
  EXPECT_NE(a, b);
  EXPECT_FALSE(GlobalTimerQuest::IsPending(a));
  EXPECT_TRUE(GlobalTimerQuest::IsPending(b));
}

// Ended quests give their storage to later ones: a stale handle must not reach the new quest,
// and an ended quest's captures go at once, not when its storage is reused.
TEST_F(Timers, AnEndedQuestLetsGoOfItsCapturesAndItsHandleStaysDead) {
  // Each lambda holds a copy of the pointer, so the use count is 3 until one quest is cancelled
  // and the other has fired; then only this variable is left.
  auto held = std::make_shared<int>(0);
  QuestHandle cancelled = GlobalTimerQuest::AddDelayTimer([held] {}, 1);
  QuestHandle fired = GlobalTimerQuest::AddDelayTimer([held] {}, 0);
  GlobalTimerQuest::CancelQuest(cancelled);
  Step(0);
  EXPECT_EQ(held.use_count(), 1);

  int runs = 0;
  QuestHandle fresh = GlobalTimerQuest::AddDelayTimer([&] { ++runs; }, 0);
  QuestHandle fresh2 = GlobalTimerQuest::AddRunQuest([&] { ++runs; }, 0);
  GlobalTimerQuest::CancelQuest(cancelled);
  GlobalTimerQuest::CancelQuest(fired);
  EXPECT_TRUE(GlobalTimerQuest::IsPending(fresh));
  EXPECT_TRUE(GlobalTimerQuest::IsPending(fresh2));
  Step(0);
  // Both new quests ran in this frame, so neither stale handle cancelled one of them. The next
  // frame adds only the repeating one, giving 3.
  EXPECT_EQ(runs, 2);
  GlobalTimerQuest::CancelQuest(fresh);  // already ended: the repeating one goes on
  Step(0);
  EXPECT_EQ(runs, 3);
}

TEST_F(Timers, DueOrderIsTimeThenCreation) {
  std::string order;
  GlobalTimerQuest::AddDelayTimer([&] { order += "b"; }, 0.2);
  GlobalTimerQuest::AddDelayTimer([&] { order += "a"; }, 0.1);
  GlobalTimerQuest::AddDelayTimer([&] { order += "c"; }, 0.2);
  // One long frame makes all three due at once: "a" goes first by its earlier time, and "b" comes
  // before "c" by creation.
  Step(1);
  EXPECT_EQ(order, "abc");
}

TEST_F(Timers, ScopedQuestCancelsWhenDestroyed) {
  int runs = 0;
  {
    // The scoped object takes over the handle and cancels at the end of the block, before the
    // frame that would have fired it.
    ScopedQuest q = GlobalTimerQuest::AddDelayTimer([&] { ++runs; }, 0);
  }
  Step(0);
  EXPECT_EQ(runs, 0);
}

TEST_F(Timers, AThrowingTimerIsLoggedAndOthersStillRun) {
  int runs = 0;
  GlobalTimerQuest::AddDelayTimer([] { throw std::runtime_error("boom"); }, 0);
  GlobalTimerQuest::AddDelayTimer([&] { ++runs; }, 0);
  // The exception is caught around the single callback, so the timer after it still runs in the
  // same frame and the message ends up in the log.
  Step(0);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(LogHas("boom"));
}

}  // namespace
