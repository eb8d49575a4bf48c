/*
 * Stateless helpers for points and directions, plus a small calculator for size expressions and a
 * short number format. The calculator evaluates while it parses: each grammar rule is a method
 * that consumes text and returns its value, and the public function accepts the result only if the
 * whole text was used and the value is finite. The form with a view size substitutes the numbers
 * into the text first.
 */
#include "runtime/game_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/strings.h"
#include "base/text.h"

namespace GameMath {

double GetDistance(Vec2 a, Vec2 b, bool real_distance) {
  double dx = a.x - b.x, dy = a.y - b.y;
  double sq = dx * dx + dy * dy;
  return real_distance ? std::sqrt(sq) : sq;
}

int GetDirectionNumber(double dx, double dy) {
  if (dx == 0 && dy == 0) return DirDown;
  // Degrees clockwise from up, in [0, 360).
  double a = std::atan2(dx, dy) * 180.0 / M_PI;
  if (a < 0) a += 360;
  // Adding half a sector makes each sector start at a multiple of 45: (1, 1) is 45 degrees, and
  // 67.5 / 45 floors to 1, DirUpRight. An angle of 350 gives 372.5 / 45, which floors to 8, and
  // the remainder brings that back to 0, DirUp.
  int sector = static_cast<int>(std::floor((a + 22.5) / 45.0));
  return sector % DirCount;
}

Vec2 DirOffset(int dir) {
  static constexpr Vec2 kSteps[DirCount] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  if (dir < 0 || dir >= DirCount) return {};
  return kSteps[dir];
}

bool IsInPolygon(const std::vector<Vec2>& points, Vec2 pos) {
  const size_t n = points.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    // On the edge a-b: collinear and within its bounding box.
    const double cross = (b.x - a.x) * (pos.y - a.y) - (b.y - a.y) * (pos.x - a.x);
    if (cross == 0 && std::min(a.x, b.x) <= pos.x && pos.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= pos.y &&
        pos.y <= std::max(a.y, b.y))
      return true;
    // One end must be above pos and the other not, so a corner at the height of pos is not counted
    // twice, horizontal edges drop out and the division below has no zero divisor.
    if ((a.y > pos.y) != (b.y > pos.y)) {
      const double x_at = a.x + (pos.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (pos.x < x_at) inside = !inside;
    }
  }
  return inside;
}

namespace {
// Recursive descent: expr := term (('+'|'-') term)*; term := factor (('*'|'/') factor)*;
// factor := ('+'|'-') factor | number | '(' expr ')'. Depth is capped so no input can exhaust the stack.
struct Parser {
  std::string_view s;
  size_t p = 0;
  int depth = 0;
  // Once false it stays false; parsing goes on, and CalcExpression discards the value.
  bool ok = true;

  void Skip() {
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
  }
  bool Eat(char c) {
    Skip();
    if (p < s.size() && s[p] == c) { ++p; return true; }
    return false;
  }
  double Expr() {
    double v = Term();
    for (;;) {
      if (Eat('+')) v += Term();
      else if (Eat('-')) v -= Term();
      else return v;
    }
  }
  double Term() {
    double v = Factor();
    for (;;) {
      if (Eat('*')) v *= Factor();
      else if (Eat('/')) {
        double d = Factor();
        if (d == 0) { ok = false; return 0; }
        v /= d;
      } else return v;
    }
  }
  double Factor() {
    // Nested parentheses and chains of signs both recurse through here, so one counter bounds
    // them.
    if (++depth > 200) { ok = false; return 0; }
    struct Dec { int& d; ~Dec() { --d; } } dec{depth};
    if (Eat('-')) return -Factor();
    if (Eat('+')) return Factor();
    if (Eat('(')) {
      double v = Expr();
      if (!Eat(')')) ok = false;
      return v;
    }
    Skip();
    size_t start = p;
    while (p < s.size() && ((s[p] >= '0' && s[p] <= '9') || s[p] == '.')) ++p;
    // An exponent is taken only with a digit after it; in "2e" the number ends before the e, which
    // then fails as trailing text.
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
      size_t q = p + 1;
      if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
      if (q < s.size() && s[q] >= '0' && s[q] <= '9') {
        p = q;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
      }
    }
    if (start == p) { ok = false; return 0; }
    std::string num(s.substr(start, p - start));
    char* end = nullptr;
    double v = std::strtod(num.c_str(), &end);
    if (end != num.c_str() + num.size()) ok = false;
    return v;
  }
};
}  // namespace

std::optional<double> CalcExpression(std::string_view expr) {
  Parser ps{expr};
  double v = ps.Expr();
  ps.Skip();
  if (!ps.ok || ps.p != expr.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> CalcExpression(std::string_view expr, double screen_w, double screen_h) {
  std::string t(expr);
  auto num = [](double v) {
    std::string s;
    text::AppendNumber(s, v);
    return s;
  };
  ReplaceAll(t, "screen_w", num(screen_w));
  ReplaceAll(t, "screen_h", num(screen_h));
  return CalcExpression(t);
}

}  // namespace GameMath

std::string GameMath::FormatNum(int64_t n) {
  // INT64_MIN has no positive counterpart; INT64_MAX is one less in size and gives the same whole
  // hundred-millions.
  if (n < 0) return "-" + FormatNum(n == INT64_MIN ? INT64_MAX : -n);
  if (n < 100000) return std::to_string(n);
  if (n < 100000000) return std::to_string(n / 10000) + "万";
  return std::to_string(n / 100000000) + "亿";
}
