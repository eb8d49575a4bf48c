#pragma once
// Arithmetic of the size expressions in effect configurations ("screen_w / 2"). Kept apart from
// the scene headers: the runtime's math header has a point type of its own.
#include <optional>
#include <string_view>

std::optional<double> EvalSizeExpression(std::string_view text, double screen_w, double screen_h);
