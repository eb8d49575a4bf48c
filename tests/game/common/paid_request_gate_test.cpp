#include "game/common/paid_request_gate.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "support/test_host.h"

namespace {

using PaidRequestGateTest = TestHost;

TEST_F(PaidRequestGateTest, OneRequestUntilItsAnswerOrTheWait) {
  Settings::Reset();
  PaidRequestGate gate("[Test] draw");
  int sent = 0;
  auto send = [&] { ++sent; };
  // Two taps in one frame: one request, the second one logged.
  EXPECT_TRUE(gate.TrySend(send));
  EXPECT_FALSE(gate.TrySend(send));
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(LogHas("[Test] draw: request still awaiting its answer"));
  // The answer opens the gate at once.
  gate.Answered();
  EXPECT_TRUE(gate.TrySend(send));
  EXPECT_EQ(sent, 2);
  // No answer: closed for just under 5 s, open after them.
  Advance(4.9);
  EXPECT_FALSE(gate.TrySend(send));
  Advance(0.1);
  EXPECT_TRUE(gate.TrySend(send));
  EXPECT_EQ(sent, 3);
}

TEST_F(PaidRequestGateTest, WaitsComeFromTheSettings) {
  struct Case {
    PaidRequestGate::Wait wait;
    std::map<std::string, std::string> settings;
    double seconds;
  };
  const Case cases[] = {
      {PaidRequestGate::Wait::kAnswer, {}, 5},
      {PaidRequestGate::Wait::kInterval, {}, 0.5},
      {PaidRequestGate::Wait::kAnswer, {{"paid_request_wait", "2"}}, 2},
      {PaidRequestGate::Wait::kInterval, {{"paid_request_interval", "0.25"}}, 0.25},
      // Unreadable or not above 0: the default, never a gate that is always open or never opens.
      {PaidRequestGate::Wait::kAnswer, {{"paid_request_wait", "soon"}}, 5},
      {PaidRequestGate::Wait::kInterval, {{"paid_request_interval", "-1"}}, 0.5},
  };
  for (const Case& c : cases) {
    Settings::Reset(c.settings);
    PaidRequestGate gate("[Test] buy", c.wait);
    EXPECT_DOUBLE_EQ(gate.WaitSeconds(), c.seconds);
  }
  Settings::Reset();
}

TEST_F(PaidRequestGateTest, IntervalGateSpacesRequests) {
  Settings::Reset();
  PaidRequestGate gate("[Test] shop", PaidRequestGate::Wait::kInterval);
  int sent = 0;
  gate.TrySend([&] { ++sent; });
  Advance(0.3);
  gate.TrySend([&] { ++sent; });
  EXPECT_EQ(sent, 1);
  Advance(0.2);
  gate.TrySend([&] { ++sent; });
  EXPECT_EQ(sent, 2);
}

}  // namespace
