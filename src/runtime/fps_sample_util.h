#pragma once
// FpsSampleUtil: the frame rate as the frame clock has seen it: the frames whose clock reading
// falls within the last second. The main loop records every frame (RuntimeCore wires it); a
// reader that wants to spend work only while frames are cheap (a deferred build that waits
// while the game runs fast) asks GetFps.
//
// Early in a run, before a whole second has passed, the rate counts the frames so far. Frame
// times are kept in a fixed ring, so recording allocates nothing; above kMaxSamples frames a
// second the rate reads kMaxSamples.
#include <array>
#include <cstddef>

#include "base/singleton.h"

class FpsSampleUtil : public Singleton<FpsSampleUtil> {
 public:
  static constexpr size_t kMaxSamples = 512;

  FpsSampleUtil();
  ~FpsSampleUtil();

  // One frame at this reading of the frame clock (seconds).
  void OnFrame(double now);
  // Frames within the second up to the latest frame.
  int GetFps() const;

 private:
  std::array<double, kMaxSamples> times_{};
  size_t next_ = 0;   // where the next frame time goes
  size_t count_ = 0;  // frame times held, at most kMaxSamples
};
