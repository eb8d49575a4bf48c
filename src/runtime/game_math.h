#pragma once
// Small geometry and the arithmetic of configuration size expressions.
#include <optional>
#include <string_view>

struct Vec2 {
  double x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

namespace GameMath {
// Straight-line distance; without real_distance the squared distance (cheaper, for comparisons).
double GetDistance(Vec2 a, Vec2 b, bool real_distance = true);
// Evaluates numbers with + - * / and parentheses (unary minus too). Nothing on bad input:
// an unknown character, an unbalanced parenthesis, a division by zero or trailing text.
std::optional<double> CalcExpression(std::string_view expr);
// Replaces "screen_w" and "screen_h" by the view size, then evaluates.
std::optional<double> CalcExpression(std::string_view expr, double screen_w, double screen_h);
}  // namespace GameMath
