/*
 * Owns the runtime core and its manual clock, which moves only when a test steps it; log capture
 * starts before the core and stops after it.
 */
#include "support/test_host.h"

#include "runtime/time_service.h"

TestHost::TestHost() {
  logging::StartCapture();
  logging::SetConsoleLevel(LogLevel::Php);
  core_ = std::make_unique<RuntimeCore>();
  core_->time().UseManualClock(0);
  // The first frame sets the clock's origin, so tests start on a frame at t = 0.
  core_->loop().RunFrame();
}

TestHost::~TestHost() {
  core_.reset();
  logging::StopCapture();
}

void TestHost::Step(double seconds) {
  core_->time().AdvanceManual(seconds);
  core_->loop().RunFrame();
}

void TestHost::RunFrames(int n, double frame_seconds) {
  for (int i = 0; i < n; ++i) Step(frame_seconds);
}

void TestHost::Advance(double seconds, double frame_seconds) {
  // Advance(0.25, 0.1) steps 0.1, 0.1 and then 0.05. The 1e-9 margin keeps rounding from adding a
  // tiny extra frame.
  const double end = Now() + seconds;
  while (Now() + frame_seconds < end - 1e-9) Step(frame_seconds);
  Step(end - Now());
}

double TestHost::Now() const { return core_->time().ReadClock(); }
