/*
 * Checks the order in which Runner updates its objects in a frame, and what happens when the set
 * of objects changes in the middle of one. Probes append their tag to a shared string, so the
 * string is the exact order of calls over all frames. The runner works with plain pointers and
 * does not own the objects, which live on the stack or in a unique_ptr of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/runner.h"
#include "support/test_host.h"

namespace {

// The log is borrowed and must outlive the probe. The tag is written before the hook runs, so a
// probe that removes itself still shows up for that frame.
struct Probe : RunObj {
  std::string tag;
  std::string* log;
  std::function<void(Probe&)> on_update;
  Probe(std::string t, std::string* l) : tag(std::move(t)), log(l) {}
  void Update(double, double) override {
    *log += tag;
    if (on_update) on_update(*this);
  }
};

using RunnerTest = TestHost;

TEST_F(RunnerTest, LowerPriorityRunsFirstThenArrivalOrder) {
  std::string log;
  Probe p8("8", &log), p1("1", &log), p4("4", &log), p1b("b", &log);
  Runner::Instance->AddRunObj(&p8, 8);
  Runner::Instance->AddRunObj(&p1, 1);
  Runner::Instance->AddRunObj(&p4, 4);
  Runner::Instance->AddRunObj(&p1b, 1);
  Runner::Instance->AddRunObj(&p1, 9);  // a second add is a no-op
  Step(0.1);
  // Priority 1 runs first, "1" before "b" by arrival, then 4 and 8. Had the second add moved p1 to
  // priority 9, the log would end in "1".
  EXPECT_EQ(log, "1b48");
}

TEST_F(RunnerTest, RemovingItselfAndOthersDuringUpdate) {
  std::string log;
  Probe a("a", &log), b("b", &log), c("c", &log);
  a.on_update = [](Probe& self) { Runner::Instance->RemoveRunObj(&self); };
  b.on_update = [&](Probe&) { Runner::Instance->RemoveRunObj(&c); };
  for (Probe* p : {&a, &b, &c}) Runner::Instance->AddRunObj(p, 1);
  Step(0.1);
  Step(0.1);
  // Frame one gives "ab", since b removes c before its turn; frame two gives only "b", and
  // removing c again does no harm.
  EXPECT_EQ(log, "abb");
}

TEST_F(RunnerTest, AddedDuringUpdateRunsFromTheNextFrame) {
  std::string log;
  Probe late("L", &log), a("a", &log);
  // Priority 0 sorts before the running object's 5, so the new probe waits for frame two, where it
  // comes first: "a", then "La".
  a.on_update = [&](Probe&) { Runner::Instance->AddRunObj(&late, 0); };
  Runner::Instance->AddRunObj(&a, 5);
  Step(0.1);
  EXPECT_EQ(log, "a");
  Step(0.1);
  EXPECT_EQ(log, "aLa");
}

TEST_F(RunnerTest, ADestroyedObjectIsNeverUpdated) {
  std::string log;
  auto p = std::make_unique<Probe>("x", &log);
  Runner::Instance->AddRunObj(p.get(), 1);
  // Destroying the object has to take it out of the runner, which would otherwise call through a
  // dangling pointer.
  p.reset();
  Step(0.1);
  EXPECT_EQ(log, "");
  EXPECT_EQ(Runner::Instance->Count(), 0u);
}

TEST_F(RunnerTest, ReceivesTheFrameTimes) {
  struct Times : RunObj {
    // The values start at -1, so a missing update cannot pass for a real time.
    double now = -1, dt = -1;
    void Update(double n, double e) override { now = n; dt = e; }
  } t;
  Runner::Instance->AddRunObj(&t, 1);
  Step(0.25);
  EXPECT_DOUBLE_EQ(t.now, 0.25);
  EXPECT_DOUBLE_EQ(t.dt, 0.25);
}

}  // namespace
