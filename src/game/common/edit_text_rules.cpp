/*
 * Both rules end in the same cut, so white space dropped from a name does not count against its
 * limit, and `cut` reports only that the remaining text was too long.
 */
#include "game/common/edit_text_rules.h"

#include "base/strings.h"
#include "platform/device/platform_adapter.h"

EditTextResult ExamineTextNum(std::string_view text, size_t num) {
  EditTextResult out;
  if (NativeAdapter::utf8FontCount(text) > num) {
    out.text = NativeAdapter::utf8TruncateByFontCount(text, num);
    out.cut = true;
  } else {
    out.text = std::string(text);
  }
  return out;
}

EditTextResult ExamineNameNum(std::string_view text, size_t num) {
  std::string kept;
  for (std::string_view ch : Utf8Chars(text)) {
    if (ch.size() == 1 && IsAsciiSpace(ch[0])) continue;
    if (Utf8CodePoint(ch) == 0x3000) continue;
    kept.append(ch);
  }
  return ExamineTextNum(kept, num);
}
