#pragma once
// Rich text whose links report to a handler of its own: a panel whose description links act for
// that panel alone, whatever the global link handler does.
#include <string_view>

#include "runtime/ui/rich_text_util.h"

namespace RichTextUtil {
// ParseRichText with the node's own handler: its links and buttons report to `on_link` instead
// of the global handler.
void ParseRichText(RichText* node, std::string_view text, float font_size, Color3B default_color, LinkHandler on_link);
}  // namespace RichTextUtil
