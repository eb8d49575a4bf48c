#pragma once
// Frame times of interface animations.

namespace FrameTime {
// Seconds per frame of interface effects.
inline constexpr double Effect = 0.1;
}  // namespace FrameTime
