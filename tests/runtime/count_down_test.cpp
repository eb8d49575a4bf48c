#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "runtime/count_down.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "support/test_host.h"

// Heap allocations made while `g_counting` is on, for the reserved countdowns' test.
namespace {
bool g_counting = false;
int g_allocs = 0;
void* CountedAlloc(std::size_t n) noexcept {
  if (g_counting) ++g_allocs;
  return std::malloc(n ? n : 1);
}
void* CountedAllocOrThrow(std::size_t n) {
  if (void* p = CountedAlloc(n)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) { return CountedAllocOrThrow(n); }
void* operator new[](std::size_t n) { return CountedAllocOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using CountDown = TestHost;

TEST_F(CountDown, StepsThenCompletesOnce) {
  TimeService::Instance->SyncServerTime(1000);
  std::vector<double> elapsed;
  int done = 0;
  CountDownManager::Instance->AddCountDown(
      "boss", [&](double e, double total) { elapsed.push_back(e); EXPECT_EQ(total, 3); }, [&] { ++done; }, 1003, 3, 1);
  EXPECT_TRUE(CountDownManager::Instance->HasCountDown("boss"));
  EXPECT_DOUBLE_EQ(CountDownManager::Instance->GetRemainTime("boss"), 3);
  Advance(5, 0.5);
  EXPECT_EQ(elapsed, (std::vector<double>{1, 2}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown("boss"));
  EXPECT_EQ(CountDownManager::Instance->GetRemainTime("boss"), 0);
}

TEST_F(CountDown, RemoveDoesNotComplete) {
  int done = 0;
  CountDownManager::Instance->AddCountDown("k", nullptr, [&] { ++done; }, 2, 2, 1);
  Step(1);
  CountDownManager::Instance->RemoveCountDown("k");
  CountDownManager::Instance->RemoveCountDown("k");
  Advance(5);
  EXPECT_EQ(done, 0);
}

TEST_F(CountDown, ReAddingAKeyReplacesTheOldCountdown) {
  int first = 0, second = 0;
  CountDownManager::Instance->AddCountDown("k", nullptr, [&] { ++first; }, 1, 1, 1);
  CountDownManager::Instance->AddCountDown("k", nullptr, [&] { ++second; }, 2, 2, 1);
  Advance(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// An ended countdown's storage serves the next one: the old key is gone for good, and the old
// callbacks and their captures are released when it ends, not when the storage is reused.
TEST_F(CountDown, ALaterCountdownUnderAnotherKeyInheritsNothing) {
  auto held = std::make_shared<int>(0);
  int old_ticks = 0, new_ticks = 0, new_done = 0;
  CountDownManager::Instance->AddCountDown("old", [&, held](double, double) { ++old_ticks; }, [held] {}, 5, 5, 1);
  CountDownManager::Instance->RemoveCountDown("old");
  EXPECT_EQ(held.use_count(), 1);
  CountDownManager::Instance->AddCountDown("new", [&](double, double) { ++new_ticks; }, [&] { ++new_done; }, Now() + 2, 2, 1);
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown("old"));
  EXPECT_DOUBLE_EQ(CountDownManager::Instance->GetRemainTime("new"), 2);
  Advance(4);
  EXPECT_EQ(old_ticks, 0);
  EXPECT_EQ(new_ticks, 1);
  EXPECT_EQ(new_done, 1);
  // A removal of the old key later touches nothing.
  CountDownManager::Instance->AddCountDown("third", nullptr, [&] { ++new_done; }, Now() + 1, 1, 1);
  CountDownManager::Instance->RemoveCountDown("old");
  Advance(2);
  EXPECT_EQ(new_done, 2);
}

TEST_F(CountDown, CompletionMayStartANewCountdownUnderTheSameKey) {
  int rounds = 0;
  std::function<void()> again = [&] {
    if (++rounds < 3) CountDownManager::Instance->AddCountDown("k", nullptr, again, Now() + 1, 1, 1);
  };
  CountDownManager::Instance->AddCountDown("k", nullptr, again, 1, 1, 1);
  Advance(10);
  EXPECT_EQ(rounds, 3);
}

TEST_F(CountDown, OneStartedOnTheFrameClockOutlivesTheFirstServerSync) {
  int done = 0;
  CountDownManager::Instance->AddCountDown("restart", nullptr, [&] { ++done; }, Now() + 3, 3, 1);
  Step(1);
  TimeService::Instance->SyncServerTime(1'700'000'000);  // the clock reads decades later now
  Advance(1);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(CountDownManager::Instance->GetRemainTime("restart"), 1, 1e-6);
  Advance(2);
  EXPECT_EQ(done, 1);
}

// Reserving makes storage only: no countdown starts, a running one under the key keeps running,
// and one started later under the key runs like any other.
TEST_F(CountDown, ReservingStartsNothingAndLeavesARunningCountdownAlone) {
  CountDownManager& m = *CountDownManager::Instance;
  int run_done = 0, idle_done = 0;
  m.AddCountDown("run", nullptr, [&] { ++run_done; }, Now() + 2, 2, 1);
  m.Reserve("run");
  m.Reserve("idle");
  EXPECT_FALSE(m.HasCountDown("idle"));
  EXPECT_DOUBLE_EQ(m.GetRemainTime("run"), 2);
  Advance(3);
  EXPECT_EQ(run_done, 1);
  EXPECT_FALSE(m.HasCountDown("run"));
  m.AddCountDown("idle", nullptr, [&] { ++idle_done; }, Now() + 1, 1, 1);
  EXPECT_FALSE(m.HasCountDown("run"));
  Advance(2);
  EXPECT_EQ(idle_done, 1);
  EXPECT_EQ(run_done, 1);
}

// The skill bar's cells reserve their keys when they are made, then start their cooldowns in
// the middle of a fight: the first start of each, all running at once, allocates nothing (no
// node, no key copy, no growth of the table), whatever the order of short and long keys.
TEST_F(CountDown, CountdownsUnderReservedKeysStartWithoutAllocating) {
  CountDownManager& m = *CountDownManager::Instance;
  const std::vector<std::string> keys = {"a_key_longer_than_inline_room", "k1", "k2", "k3", "k4",
                                         "another_long_countdown_key", "k5", "k6", "k7", "k8"};
  // The timers' own storage first (what is counted is the manager's): nodes and heap room for as
  // many quests, the cancelled ones gone from the heap at the next frame.
  std::vector<QuestHandle> quests;
  for (size_t i = 0; i < keys.size(); ++i) quests.push_back(GlobalTimerQuest::AddDelayTimer([] {}, 0));
  for (QuestHandle q : quests) GlobalTimerQuest::CancelQuest(q);
  Step(kFrameSeconds);
  for (const std::string& k : keys) m.Reserve(k);
  g_allocs = 0;
  g_counting = true;
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) m.AddCountDown(*k, nullptr, nullptr, Now() + 1, 1, 0.05);
  g_counting = false;
  EXPECT_EQ(g_allocs, 0);
  for (const std::string& k : keys) EXPECT_TRUE(m.HasCountDown(k)) << k;
}

TEST_F(CountDown, RemainingTimeTexts) {
  TimeService::Instance->SyncServerTime(1000);
  CountDownManager& m = *CountDownManager::Instance;
  struct Case {
    double left;
    const char* hms;
    const char* ms;
  };
  // Part seconds round up, so a running countdown never reads zero.
  for (Case c : {Case{3725, "01:02:05", "62:05"}, Case{0.2, "00:00:01", "00:01"}, Case{90000, "25:00:00", "1500:00"}}) {
    m.AddCountDown("t", nullptr, nullptr, 1000 + c.left, 0);
    EXPECT_EQ(m.GetRemainSecond2HMS("t"), c.hms);
    EXPECT_EQ(m.GetRemainSecond2MS("t"), c.ms);
  }
  EXPECT_EQ(m.GetRemainSecond2HMS("none"), "00:00:00");
  EXPECT_EQ(m.GetRemainSecond2MS("none"), "00:00");
}

}  // namespace
