#pragma once
// The headless test host every test builds on: the runtime's singletons with a manual clock,
// frame stepping, captured log lines and a screen size the test chooses.
//
//   TEST_F(TestHost, DelayZeroIsNextFrame) { ... Step(0); ... RunFrames(3); ... }
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "base/log.h"
#include "runtime/main_loop.h"

class TestHost : public ::testing::Test {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  TestHost();
  ~TestHost() override;

  // Advances the clock by `seconds` and runs one frame.
  void Step(double seconds);
  // Runs n frames of `frame_seconds` each.
  void RunFrames(int n, double frame_seconds = kFrameSeconds);
  // Runs frames of `frame_seconds` until `seconds` have passed (the last frame lands exactly on it).
  void Advance(double seconds, double frame_seconds = kFrameSeconds);
  double Now() const;
  // Runs frames until `done` holds, for tests that wait on another process; false when it still
  // does not after `give_up_s` seconds of real time, so a broken peer fails the test, never hangs it.
  template <class Pred>
  bool RunUntil(Pred done, double give_up_s = 15) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(give_up_s);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Step(kFrameSeconds);
    }
    return true;
  }

  void SetScreenSize(int w, int h) { screen_w_ = w; screen_h_ = h; }
  int screen_w() const { return screen_w_; }
  int screen_h() const { return screen_h_; }

  bool LogHas(std::string_view part) const { return logging::CapturedContains(part); }
  size_t LogCount(std::string_view part) const { return logging::CapturedCount(part); }
  void ClearLog() { logging::ClearCaptured(); }

  RuntimeCore& core() { return *core_; }

 private:
  std::unique_ptr<RuntimeCore> core_;
  int screen_w_ = 1136;
  int screen_h_ = 640;
};
