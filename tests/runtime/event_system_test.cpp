/*
 * Pins down how GlobalEventSystem treats its handler list when that list changes during a
 * dispatch, and when a deferred fire takes its arguments. Handlers write to locals captured by
 * reference, and the expectations read call order and counts from those.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/event_system.h"
#include "support/test_host.h"

namespace {

inline constexpr EventId<std::string, int> kChanged{"TEST_CHANGED"};
inline constexpr EventId<> kPing{"TEST_PING"};

using Events = TestHost;

TEST_F(Events, FireCallsInBindOrderWithTheArguments) {
  std::vector<std::string> got;
  GlobalEventSystem::Bind(kChanged, [&](const std::string& n, int v) { got.push_back("a" + n + std::to_string(v)); });
  GlobalEventSystem::Bind(kChanged, [&](const std::string& n, int v) { got.push_back("b" + n + std::to_string(v)); });
  GlobalEventSystem::Fire(kChanged, "x", 3);  // a literal converts to the event's text type
  EXPECT_EQ(got, (std::vector<std::string>{"ax3", "bx3"}));
}

TEST_F(Events, UnbindDuringDispatchSkipsTheLaterHandler) {
  std::string order;
  EventHandle second = 0;
  // `second` is captured by reference, so the handler sees the handle assigned after it was bound.
  // The first Fire runs 1, which unbinds 2, then 3; the next repeats the unbind harmlessly, giving
  // "13" twice.
  GlobalEventSystem::Bind(kPing, [&] { order += "1"; GlobalEventSystem::UnBind(second); });
  second = GlobalEventSystem::Bind(kPing, [&] { order += "2"; });
  GlobalEventSystem::Bind(kPing, [&] { order += "3"; });
  GlobalEventSystem::Fire(kPing);
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(order, "1313");
}

TEST_F(Events, AHandlerMayUnbindItself) {
  int runs = 0;
  EventHandle self = 0;
  self = GlobalEventSystem::Bind(kPing, [&] { ++runs; GlobalEventSystem::UnBind(self); });
  GlobalEventSystem::Fire(kPing);
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(runs, 1);
}

TEST_F(Events, BindDuringDispatchIsCalledFromTheNextFire) {
  int late = 0, binds = 0;
  GlobalEventSystem::Bind(kPing, [&] {
    if (binds++ < 50) GlobalEventSystem::Bind(kPing, [&] { ++late; });  // grows the list while it runs
  });
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(late, 0);
  // This Fire binds another handler but calls only the one added by the first Fire, so `late` is
  // 1, not 2.
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(late, 1);
}

TEST_F(Events, NestedFireOfTheSameEvent) {
  int depth = 0, calls = 0;
  EventHandle h = 0;
  h = GlobalEventSystem::Bind(kPing, [&] {
    ++calls;
    // `depth` rises before the inner Fire, so the nested call is counted but skips this branch
    // instead of recursing forever. The outer call then unbinds, and the third Fire adds nothing.
    if (depth++ == 0) {
      GlobalEventSystem::Fire(kPing);
      GlobalEventSystem::UnBind(h);
    }
  });
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(calls, 2);
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(calls, 2);
}

TEST_F(Events, UnbindIsIdempotentAndScoped) {
  int runs = 0;
  {
    // The handle is unbound at the closing brace, so only the first of the two fires counts.
    ScopedEvent s(GlobalEventSystem::Bind(kPing, [&] { ++runs; }));
    GlobalEventSystem::Fire(kPing);
  }
  GlobalEventSystem::Fire(kPing);
  GlobalEventSystem::UnBind(0);
  GlobalEventSystem::UnBind(123456);
  EXPECT_EQ(runs, 1);
}

TEST_F(Events, FireNextFrameCopiesAndWaits) {
  std::string got;
  GlobalEventSystem::Bind(kChanged, [&](const std::string& n, int v) { got = n + std::to_string(v); });
  {
    std::string temp = "gone";
    GlobalEventSystem::FireNextFrame(kChanged, temp, 1);
    // Changing `temp` and letting it go out of scope before the frame shows that the arguments
    // were copied at the call; a kept reference could not give "gone1".
    temp = "changed";
  }
  EXPECT_EQ(got, "");
  Step(0);
  EXPECT_EQ(got, "gone1");
}

}  // namespace
