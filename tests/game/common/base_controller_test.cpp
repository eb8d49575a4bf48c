/*
 * Checks what a controller ties to its own lifetime: throttled global events, message handlers and
 * claims on error numbers, each of which must stop working when the controller is destroyed. Most
 * tests act through a small controller that records its calls, then fire an event or inject a
 * message on the host's manual clock. The last test covers the data side, where a model's reminder
 * count depends on whether its window may show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/base_data.h"
#include "runtime/ui/ui_services.h"
#include "protocol/net_msg.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"

namespace {

inline constexpr EventId<int> kTick{"TEST_TICK"};

struct Probe : BaseController {
  std::vector<double> calls;
  std::vector<int64_t> times;
  int errs = 0;
  void OnTime(const SCServerTime& m) { times.push_back(static_cast<int64_t>(m.server_time)); }
  void OnErr(int) { ++errs; }
};

using BaseControllerTest = NetHost;

TEST_F(BaseControllerTest, ThrottleOfZeroIsOncePerFrame) {
  Probe p;
  p.RegisterGlobalEvent(kTick, [&](int) { p.calls.push_back(Status::NowTime); });
  GlobalEventSystem::Fire(kTick, 1);
  GlobalEventSystem::Fire(kTick, 2);
  // The second firing in the same frame is dropped, not put off: after the step below, one more
  // firing brings the total to 2, not 3.
  EXPECT_EQ(p.calls.size(), 1u);
  Step(0.1);
  GlobalEventSystem::Fire(kTick, 3);
  EXPECT_EQ(p.calls.size(), 2u);
}

TEST_F(BaseControllerTest, ThrottleIntervalIsStrict) {
  Probe p;
  p.RegisterGlobalEvent(kTick, [&](int) { p.calls.push_back(Status::NowTime); }, 2);
  Step(10.0);
  // With an interval of 2, 10.0 runs, 11.5 is too early and 12.0 is exactly 2 later, which is not
  // enough; 12.1 runs. The interval counts from the last call that ran, not from the refused
  // firings.
  for (double t : {10.0, 11.5, 12.0, 12.1}) {
    Step(t - Now());
    GlobalEventSystem::Fire(kTick, 0);
  }
  ASSERT_EQ(p.calls.size(), 2u);
  EXPECT_DOUBLE_EQ(p.calls[0], 10.0);
  EXPECT_NEAR(p.calls[1], 12.1, 1e-9);
}

TEST_F(BaseControllerTest, ReRegisteringReplacesAndDeletionUnbinds) {
  int first = 0, second = 0;
  {
    Probe p;
    p.RegisterGlobalEvent(kTick, [&](int) { ++first; });
    p.RegisterGlobalEvent(kTick, [&](int) { ++second; });
    GlobalEventSystem::Fire(kTick, 0);
    EXPECT_EQ(p.ThrottledCount(), 1u);
  }
  // Moves to a new frame, so that the throttle cannot be what keeps the dead controller's handler
  // silent.
  Step(0.1);
  GlobalEventSystem::Fire(kTick, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(BaseControllerTest, MessagesReachTheHandlerUntilTheControllerGoes) {
  ConnectSink();
  auto p = std::make_unique<Probe>();
  p->RegisterProtocol(&Probe::OnTime);
  SCServerTime msg;
  msg.server_time = 1700000000;
  sink().Inject(msg);
  Step(0);
  ASSERT_EQ(p->times.size(), 1u);
  EXPECT_EQ(p->times[0], 1700000000);
  p.reset();
  sink().Inject(msg);
  Step(0);  // no handler into a dead controller
  // Only the handler goes with the controller; the message type stays registered in the pool.
  EXPECT_TRUE(pool().IsRegistered(SCServerTime::kMsgType));
}

TEST_F(BaseControllerTest, ErrorNumberClaimsGoWithTheController) {
  SysMsgService notices;
  {
    Probe p;
    p.RegisterErrNumCallback(1234, &Probe::OnErr);
    // True means that a controller has claimed the number; after the scope ends the same call
    // gives false.
    EXPECT_TRUE(notices.ShowErrNum(1234, "text"));
    EXPECT_EQ(p.errs, 1);
  }
  EXPECT_FALSE(notices.ShowErrNum(1234, "text"));
}

struct CountingData : BaseData {
  using BaseData::BaseData;
  int GetRemindNum(const std::string&) override { return 7; }
};

TEST_F(BaseControllerTest, RemindCountIsZeroWhileTheWindowCannotShow) {
  ViewManager vm;
  // Captured by reference, so changing it alters the manager's answer at the next query.
  bool allow = false;
  vm.RegisterCheckFunOpen([&](const std::string&, std::optional<int>, bool) { return CanShowResult{allow, ""}; });
  CountingData d("Bag");
  EXPECT_EQ(d.HandleGetRemindNum("BagRemind"), 0);
  allow = true;
  EXPECT_EQ(d.HandleGetRemindNum("BagRemind"), 7);
  CountingData no_view;
  allow = false;
  EXPECT_EQ(no_view.HandleGetRemindNum("x"), 7);  // a model without a window always counts
}

}  // namespace
