#pragma once
// The frame clock: seconds (fractional) read once at the start of each frame. Everything that
// times itself by frames (timers, runners, throttles, countdown steps) reads this value.
struct Status {
  static inline double NowTime = 0;
  static inline double ElapseTime = 0;  // seconds since the previous frame
  static inline long long FrameCount = 0;
};

// NOW_TIME: the second global clock (seconds), beside the frame clock. It follows the frame
// clock, set at the start of each frame; the guide stamps the server's drop notices with it.
inline double NOW_TIME = 0;
