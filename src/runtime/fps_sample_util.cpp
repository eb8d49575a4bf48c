/*
 * Records frame times in a ring and counts back from the newest to find the rate.
 */
#include "runtime/fps_sample_util.h"

FpsSampleUtil::FpsSampleUtil() : Singleton(this, "[FpsSampleUtil] Attempt to create a singleton twice!") {}

FpsSampleUtil::~FpsSampleUtil() = default;

void FpsSampleUtil::OnFrame(double now) {
  times_[next_] = now;
  next_ = (next_ + 1) % kMaxSamples;
  if (count_ < kMaxSamples) ++count_;
}

int FpsSampleUtil::GetFps() const {
  if (count_ == 0) return 0;
  const double latest = times_[(next_ + kMaxSamples - 1) % kMaxSamples];
  int frames = 0;
  // Newest first; the ring holds the times in frame order.
  for (size_t k = 1; k <= count_; ++k) {
    const double t = times_[(next_ + kMaxSamples - k) % kMaxSamples];
    // A frame exactly one second old is left out: times 0, 0.5 and 1.0 give 2.
    if (t <= latest - 1.0) break;
    ++frames;
  }
  return frames;
}
