#pragma once
// HtmlTool: a text marked up for the rich-text renderer in a colour. The markup carries no size:
// the rich text draws at its own font size, which callers pass along as the size they asked for.
#include <string>
#include <string_view>

#include "game/common/color_tables.h"

namespace HtmlTool {
inline std::string GetHtml(std::string_view text, C3b color, int /*font_size*/ = 20) {
  return "{wordcolor;" + C3b2Str(color) + ";" + std::string(text) + "}";
}
}  // namespace HtmlTool
