#pragma once
// Frame times of interface animations.

namespace FrameTime {
// Seconds per frame of interface effects.
inline constexpr double Effect = 0.1;
// Seconds per frame of effects played once on scene objects (a hit's hurt effect).
inline constexpr double Run = 0.1;
// Seconds per frame of a figure standing (a model shown on a page).
inline constexpr double RoleStand = 0.15;
}  // namespace FrameTime
