#pragma once
// The first circle of each rebirth stage, stage 1 first: a circle count is at the last stage
// whose first circle it reaches.
inline constexpr int kStageFirstCircle[] = {1, 4, 7, 11, 16, 21, 26, 31, 36, 41};
