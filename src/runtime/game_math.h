#pragma once
// Small geometry, the eight directions and the arithmetic of configuration size expressions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameMath {

// A point in double precision (distances of tiles and world pixels). Its own type inside the
// namespace: the scene graph's float Vec2 is another type with the same short name.
struct Vec2 {
  double x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

// The eight directions, clockwise from up, in a y-up frame (screen points and world pixels):
// DirUp points to the top of the screen. Code on tiles, whose rows grow downwards, flips y.
enum Dir : int {
  DirUp = 0,
  DirUpRight = 1,
  DirRight = 2,
  DirDownRight = 3,
  DirDown = 4,
  DirDownLeft = 5,
  DirLeft = 6,
  DirUpLeft = 7,
  DirCount = 8,
};

// Straight-line distance; without real_distance the squared distance (cheaper, for comparisons).
double GetDistance(Vec2 a, Vec2 b, bool real_distance = true);
// The direction of (dx, dy): the one whose 45-degree sector holds the vector's angle, each sector
// centred on its direction; an angle on a border goes to the next direction clockwise. The zero
// vector points DirDown, the way a role stands by default.
int GetDirectionNumber(double dx, double dy);
// The unit step of a direction: (0, 1) up, (1, 1) up-right, (1, 0) right and so on, one tile
// on each axis it moves along. A number outside DirUp..DirUpLeft is the zero step.
Vec2 DirOffset(int dir);
// Whether pos lies in the polygon of the points (in order, closed back to the first): the
// even-odd rule, with a point on an edge or a corner counting as inside. Fewer than three
// points contain nothing.
bool IsInPolygon(const std::vector<Vec2>& points, Vec2 pos);
// Evaluates numbers with + - * / and parentheses (unary minus too). Nothing on bad input:
// an unknown character, an unbalanced parenthesis, a division by zero or trailing text.
std::optional<double> CalcExpression(std::string_view expr);
// The short form of a large amount for tight labels: below 100000 the plain number, then whole
// ten-thousands ("12万"), from 100000000 whole hundred-millions ("3亿"); rounded down,
// negative amounts mirrored.
std::string FormatNum(int64_t n);
// Replaces "screen_w" and "screen_h" by the view size, then evaluates.
std::optional<double> CalcExpression(std::string_view expr, double screen_w, double screen_h);
}  // namespace GameMath
