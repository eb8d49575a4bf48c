/*
 * Checks GameMath's expression evaluator, distances, eight-way directions and short number texts,
 * mostly through tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <optional>

#include "runtime/game_math.h"

namespace {

TEST(GameMath, CalcExpression) {
  // `std::nullopt` means the expression is refused: division by zero, unbalanced or trailing
  // input, unknown names and empty text give no number. Equal-precedence operators group from the
  // left, so 8 - 2 - 1 is 5, not 7.
  struct Case { const char* expr; std::optional<double> want; };
  const Case cases[] = {
      {"42", 42},
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"10 / 4", 2.5},
      {"-3 + 5", 2},
      {"2 * -3", -6},
      {"  7 ", 7},
      {"1.5e2", 150},
      {"8 - 2 - 1", 5},
      {"8 / 2 / 2", 2},
      {"1 / 0", std::nullopt},
      {"(1 + 2", std::nullopt},
      {"1 +", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"", std::nullopt},
      {"2 ^ 3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(GameMath::CalcExpression(c.expr), c.want) << c.expr;
}

TEST(GameMath, ScreenSizeSubstitution) {
  EXPECT_EQ(GameMath::CalcExpression("screen_w / 2", 1280, 720), 640);
  EXPECT_EQ(GameMath::CalcExpression("screen_h - 100", 1280, 720), 620);
  EXPECT_EQ(GameMath::CalcExpression("(screen_w + screen_h) / 2", 1136, 640), 888);
}

TEST(GameMath, DeepNestingIsRefusedNotACrash) {
  // The parentheses balance, so the refusal comes from the depth of nesting and not from a syntax
  // error.
  std::string deep(5000, '(');
  deep += "1";
  deep += std::string(5000, ')');
  EXPECT_EQ(GameMath::CalcExpression(deep), std::nullopt);
}

TEST(GameMath, Distance) {
  EXPECT_DOUBLE_EQ(GameMath::GetDistance({0, 0}, {3, 4}), 5);
  // Passing false skips the square root: 9 + 16 = 25.
  EXPECT_DOUBLE_EQ(GameMath::GetDistance({0, 0}, {3, 4}, false), 25);
}

TEST(GameMath, EightDirectionsAndTheirSteps) {
  using namespace GameMath;
  struct Case {
    double dx, dy;
    int dir;
  };
  // Positive dy is up. Vectors off the eight axes snap to the nearest direction, so (1, 10) is up,
  // and the zero vector falls back to down.
  const Case cases[] = {
      {0, 5, DirUp},          {3, 3, DirUpRight},   {7, 0, DirRight},    {2, -2, DirDownRight},
      {0, -1, DirDown},       {-4, -4, DirDownLeft}, {-9, 0, DirLeft},   {-1, 1, DirUpLeft},
      {1, 10, DirUp},         {10, 1, DirRight},     {0, 0, DirDown},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDirectionNumber(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
  // Walking the directions with ++ relies on their constants being consecutive from DirUp to
  // DirUpLeft.
  for (int d = DirUp; d <= DirUpLeft; ++d) {
    const Vec2 step = DirOffset(d);
    EXPECT_EQ(GetDirectionNumber(step.x, step.y), d) << "a step points its own way";
  }
  EXPECT_EQ(DirOffset(DirUpRight), (Vec2{1, 1}));
  // Numbers outside the range at either end give a zero step.
  EXPECT_EQ(DirOffset(-1), (Vec2{0, 0}));
  EXPECT_EQ(DirOffset(DirCount), (Vec2{0, 0}));
}

}  // namespace

TEST(GameMathFormatNum, ShortFormRoundsDownByTenThousandsAndHundredMillions) {
  // The ten-thousands form starts at 100000, so 99999 stays in full. Digits below the unit are
  // dropped toward zero: 99999999 gives 9999 units, and -123456 gives -12, not -13.
  const std::pair<int64_t, std::string> cases[] = {
      {0, "0"},          {99999, "99999"}, {100000, "10万"},      {123456, "12万"},
      {99999999, "9999万"}, {100000000, "1亿"}, {350000000, "3亿"}, {-123456, "-12万"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(GameMath::FormatNum(n), text) << n;
}
