#pragma once
// The frame clock: seconds (fractional) read once at the start of each frame. Everything that
// times itself by frames (timers, runners, throttles, countdown steps) reads this value.
struct Status {
  static inline double NowTime = 0;
  static inline double ElapseTime = 0;  // seconds since the previous frame
  static inline long long FrameCount = 0;
};
