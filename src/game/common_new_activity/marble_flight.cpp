/*
 * Turns a hole number into the timed route a marble travels: a vertical rise above the launch
 * point, then straight legs from a start point through fixed waypoints. Holes 1, 2, 3 and 5 pick
 * their waypoints by a drawn start, holes 4 and 6 to 9 have one path each, and numbers from 10 up
 * share a random set. The path tables are function-local statics, so the references and pointers
 * to them stay valid while a flight is copied out of them.
 */
#include "game/common_new_activity/marble_flight.h"

#include <array>

namespace {

using marble_flight::kLaunchX;
using marble_flight::kLaunchY;

// A path: its start (1 to 3, or 0 for a random one of the three, or a point of its own), its
// waypoints and the time of each straight leg.
struct Path {
  int start = 0;
  std::optional<Vec2> own_start;
  std::vector<Vec2> points;
  // Unless it holds exactly one value, this needs at least as many entries as points, because the
  // leg builder indexes both together.
  std::vector<float> seconds;  // one per leg; a single value serves every leg
};

// The upper and middle holes: per start point, its two waypoints.
struct ByStart {
  std::array<std::vector<Vec2>, 3> points;
  float leg = 0;
};

const ByStart& UpperOrMiddle(int index) {
  static const ByStart kHole1{{{{{400, 410}, {400, 365}}, {{385, 405}, {400, 365}}, {{385, 405}, {400, 365}}}}, 0.1f};
  static const ByStart kHole2{{{{{505, 405}, {510, 365}}, {{505, 405}, {510, 365}}, {{505, 405}, {510, 365}}}}, 0.1f};
  static const ByStart kHole3{{{{{300, 350}, {335, 240}}, {{300, 410}, {335, 240}}, {{310, 430}, {335, 240}}}}, 0.2f};
  static const ByStart kHole5{{{{{600, 440}, {560, 240}}, {{600, 440}, {560, 240}}, {{550, 370}, {560, 240}}}}, 0.2f};
  switch (index) {
    case 1: return kHole1;
    case 2: return kHole2;
    case 3: return kHole3;
    default: return kHole5;
  }
}

// The holes with a fixed path (4, 6 to 9).
const Path* FixedPath(int index) {
  // The own start takes precedence, so the 0 is not looked up; the marble takes 0.075 s to (445,
  // 400), then 0.5 s to (460, 240).
  static const Path kHole4{0, Vec2{kLaunchX - 180, kLaunchY + 240}, {{445, 400}, {460, 240}}, {0.075f, 0.5f}};
  static const Path kHole6{1, std::nullopt, {{300, 380}, {390, 246}, {370, 150}}, {0.2f}};
  static const Path kHole7{1, std::nullopt, {{300, 380}, {366, 277}, {416, 223}, {426, 150}}, {0.2f}};
  static const Path kHole8{2, std::nullopt, {{430, 370}, {476, 295}, {509, 244}, {476, 150}}, {0.2f}};
  static const Path kHole9{3, std::nullopt, {{618, 346}, {495, 290}, {535, 150}}, {0.2f}};
  switch (index) {
    case 4: return &kHole4;
    case 6: return &kHole6;
    case 7: return &kHole7;
    case 8: return &kHole8;
    case 9: return &kHole9;
    default: return nullptr;
  }
}

// The catch-all holes: the bottom-left hole, or one of the right-hand paths (entries 1 to 7).
const Path& CatchAll(RandomSource& random) {
  static const Path kLeft{1, std::nullopt, {{300, 300}, {312, 150}}, {0.2f}};
  static const Path kRight1{3, std::nullopt, {{605, 310}, {605, 150}}, {0.2f}};
  static const Path kRight2{1, std::nullopt, {{605, 430}, {605, 150}}, {0.2f}};
  static const Path kRightOdd{1, std::nullopt, {{300, 380}, {415, 290}, {470, 320}, {605, 310}, {605, 150}}, {0.2f}};
  static const Path kRightEven{2, std::nullopt, {{430, 370}, {480, 290}, {605, 310}, {605, 150}}, {0.2f}};
  if (random.Range(1, 2) == 2) return kLeft;
  // The right-hand paths are weighted: 3, 5 and 7 all fall to the default, 4 and 6 share a path,
  // and 1 and 2 have one each.
  switch (random.Range(1, 7)) {
    case 1: return kRight1;
    case 2: return kRight2;
    case 4:
    case 6: return kRightEven;
    default: return kRightOdd;
  }
}

}  // namespace

Vec2 marble_flight::StartPoint(int start) {
  static const Vec2 kStarts[] = {{kLaunchX - 300, kLaunchY + 220}, {kLaunchX - 190, kLaunchY + 240}, {kLaunchX - 75, kLaunchY + 220}};
  // Keeps the subtraction below inside the array: 0 or 4 gives the first start.
  if (start < 1 || start > 3) start = 1;
  return kStarts[start - 1];
}

std::optional<MarbleFlight> MarbleFlightOf(int index, RandomSource& random) {
  if (index <= 0) return std::nullopt;
  MarbleFlight f;
  f.rise_to = {kLaunchX, kLaunchY + marble_flight::kRiseHeight};
  f.rise_seconds = marble_flight::kRiseSeconds;
  // Drawn in tenths, so 15 gives a rate of 1.5. It comes before any path draw, and moving it would
  // change the flights a seeded source yields.
  f.rise_rate = static_cast<float>(random.Range(11, 25)) / 10.0f;
  auto legs = [&f](const std::vector<Vec2>& points, const std::vector<float>& seconds) {
    for (size_t i = 0; i < points.size(); ++i)
      f.legs.push_back({points[i], seconds.size() == 1 ? seconds[0] : seconds[i]});
  };
  if (index == 1 || index == 2 || index == 3 || index == 5) {
    const ByStart& hole = UpperOrMiddle(index);
    const int start = static_cast<int>(random.Range(1, 3));
    f.start = marble_flight::StartPoint(start);
    // Starts count from 1 and the array from 0, so start 3 reads points[2].
    legs(hole.points[static_cast<size_t>(start) - 1], {hole.leg});
    return f;
  }
  const Path* path = FixedPath(index);
  if (!path) path = &CatchAll(random);
  f.start = path->own_start ? *path->own_start : marble_flight::StartPoint(path->start);
  legs(path->points, path->seconds);
  return f;
}
