/*
 * Passes the text and the screen size to the runtime's expression evaluator.
 */
#include "core/effect/size_expression.h"

#include "runtime/game_math.h"

std::optional<double> EvalSizeExpression(std::string_view text, double screen_w, double screen_h) {
  return GameMath::CalcExpression(text, screen_w, screen_h);
}
