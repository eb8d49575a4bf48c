#pragma once
// The marble board's ball flight, as data: the rise up the tube at the board's right edge, then
// the fall from one of three start points at the top along the fixed path into the hole of the
// won award index. One table holds every path (index -> start rule, waypoints, leg time); the
// random choices (the start of the upper and middle holes, the catch-all hole's path) and the
// rise's ease-in rate come from the caller's RandomSource, so a board draws from its own source
// and a test injects a seeded one. Won indexes 10 to 35 share the catch-all holes; an index above
// 35 takes index 10's paths as well (the board has no other hole for it); 0 or below has none.
#include <optional>
#include <vector>

#include "base/random.h"
#include "platform/scene/geometry.h"

struct MarbleLeg {
  Vec2 to;
  float seconds = 0;
};

struct MarbleFlight {
  Vec2 rise_to;
  float rise_seconds = 0;
  float rise_rate = 1;  // the rise's ease-in rate
  Vec2 start;           // the ball is put here at once before the fall
  std::vector<MarbleLeg> legs;
};

namespace marble_flight {
// The launch point of the ball, in page coordinates, and the top of the tube.
inline constexpr float kLaunchX = 646, kLaunchY = 240;
inline constexpr float kRiseHeight = 210;
inline constexpr float kRiseSeconds = 0.5f;
// The three start points at the top of the board (1 to 3).
Vec2 StartPoint(int start);
}  // namespace marble_flight

// The flight into the hole of `index`; none for an index of 0 or below.
std::optional<MarbleFlight> MarbleFlightOf(int index, RandomSource& random);
