#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/event_system.h"
#include "runtime/fps_sample_util.h"
#include "runtime/main_loop.h"
#include "runtime/runner.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "support/test_host.h"

namespace {

using Loop = TestHost;

TEST_F(Loop, StagesRunInTheirFixedOrder) {
  std::string order;
  auto& loop = core().loop();
  loop.AddStageHook(FrameStage::Draw, "draw", [&](double) { order += "D"; });
  loop.AddStageHook(FrameStage::Input, "input", [&](double) { order += "I"; });
  loop.AddStageHook(FrameStage::Dispatch, "dispatch", [&](double) { order += "M"; });
  GlobalTimerQuest::AddDelayTimer([&] { order += "T"; }, 0);
  struct R : RunObj {
    std::string* o;
    void Update(double, double) override { *o += "R"; }
  } r;
  r.o = &order;
  Runner::Instance->AddRunObj(&r, 1);
  Step(0.1);
  EXPECT_EQ(order, "IMTRD");
}

TEST_F(Loop, ThrowingHookIsContainedAndTheFrameGoesOn) {
  int drawn = 0;
  auto& loop = core().loop();
  loop.AddStageHook(FrameStage::Dispatch, "bad handler", [](double) { throw std::runtime_error("handler failed"); });
  loop.AddStageHook(FrameStage::Draw, "draw", [&](double) { ++drawn; });
  Step(0.1);
  Step(0.1);
  EXPECT_EQ(drawn, 2);
  EXPECT_TRUE(LogHas("[MainLoop] Dispatch/bad handler threw: handler failed"));
}

TEST_F(Loop, ThrowingRunObjectIsContained) {
  struct Bad : RunObj {
    void Update(double, double) override { throw std::logic_error("update failed"); }
  } bad;
  int later = 0;
  struct Good : RunObj {
    int* n;
    void Update(double, double) override { ++*n; }
  } good;
  good.n = &later;
  Runner::Instance->AddRunObj(&bad, 1);
  Runner::Instance->AddRunObj(&good, 2);
  Step(0.1);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(LogHas("update failed"));
}

TEST_F(Loop, RemovedHookNoLongerRuns) {
  int n = 0;
  int id = core().loop().AddStageHook(FrameStage::Input, "x", [&](double) { ++n; });
  Step(0.1);
  core().loop().RemoveStageHook(id);
  Step(0.1);
  EXPECT_EQ(n, 1);
}

TEST_F(Loop, TheFrameRateCountsTheFramesOfTheLastSecondOfTheFrameClock) {
  ASSERT_NE(FpsSampleUtil::Instance, nullptr);
  // Before a whole second: the frames so far (the host's first frame at 0 and ten more).
  RunFrames(10, 1.0 / 60);
  EXPECT_EQ(FpsSampleUtil::Instance->GetFps(), 11);
  // Paces that put no frame exactly a second back: n frames within a second at a pace between
  // 1/n and 1/(n-1) seconds.
  const std::pair<double, int> paces[] = {{0.0168, 60}, {0.0230, 44}, {0.0225, 45}, {0.0101, 100}};
  for (const auto& [pace, fps] : paces) {
    RunFrames(200, pace);
    EXPECT_EQ(FpsSampleUtil::Instance->GetFps(), fps) << pace;
  }
  // A stall: one frame in the last second.
  Step(3);
  EXPECT_EQ(FpsSampleUtil::Instance->GetFps(), 1);
  // Faster than the ring holds: it reads full.
  RunFrames(1000, 1.0 / 1000);
  EXPECT_EQ(FpsSampleUtil::Instance->GetFps(), static_cast<int>(FpsSampleUtil::kMaxSamples));
}

// On the steady clock a frame waits for its interval, but not while the run asks for the next
// frame at once (a tool waiting on another process's answer). Ten minutes between frames: a
// frame that waited would hold the suite far past its time limit.
TEST(LoopPacing, FramesFollowAtOnceWhileTheRunAsksForIt) {
  RuntimeCore core;
  ASSERT_FALSE(core.time().IsManual());
  MainLoop& loop = core.loop();
  loop.SetFrameRate(1.0 / 600);
  int frames = 0, asked = 0;
  loop.AddStageHook(FrameStage::Input, "count", [&](double) { ++frames; });
  loop.SetUnpacedWhile([&] {
    ++asked;
    return true;
  });
  loop.Run(5);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(asked, 5);  // after every frame
}

}  // namespace
