/*
 * Measures and cuts text by whole UTF-8 characters, so a multi-byte character is never split.
 */
#include "runtime/ui/text_width.h"

#include <vector>

#include "base/strings.h"
#include "platform/scene/label.h"

size_t SubStringGetTotalIndex(std::string_view text) { return Utf8Len(text); }

SubStringSplit SubStringWidth(std::string_view text, float width, float font_size) {
  SubStringSplit out;
  const std::vector<std::string_view> chars = Utf8Chars(text);
  float used = 0;
  size_t k = 0;
  for (; k < chars.size(); ++k) {
    const float w = EstimateCharWidth(chars[k], font_size);
    // An exact fit stays in the head. With characters 10 wide and width 25, two fit and rest_from
    // is 3; if even the first is too wide, head is empty and rest_from is 1.
    if (used + w > width) break;
    used += w;
    out.head.append(chars[k]);
  }
  out.rest_from = k + 1;
  for (; k < chars.size(); ++k) out.rest.append(chars[k]);
  return out;
}

std::string SubStringUTF8(std::string_view text, int first, int last) {
  std::string out;
  if (first < 1 || last < first) return out;
  const std::vector<std::string_view> chars = Utf8Chars(text);
  for (int k = first; k <= last && static_cast<size_t>(k) <= chars.size(); ++k) out.append(chars[static_cast<size_t>(k) - 1]);
  return out;
}
