#include "game/login/role_name_rules.h"

#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_tables.h"

size_t Utf8FontCount(std::string_view text) {
  size_t units = 0;
  for (std::string_view ch : Utf8Chars(text)) units += ch.size() == 1 ? 1 : 2;
  return units;
}

size_t Utf8CharCount(std::string_view text) { return Utf8Len(text); }

ExamineResult ExamineEditNameNum(std::string_view text, size_t limit) {
  ExamineResult out;
  size_t units = 0;
  for (std::string_view ch : Utf8Chars(text)) {
    if (ch.size() == 1 && IsAsciiSpace(ch[0])) continue;
    if (Utf8CodePoint(ch) == 0x3000) continue;
    size_t w = ch.size() == 1 ? 1 : 2;
    if (units + w > limit) {
      out.cut = true;
      break;
    }
    units += w;
    out.text.append(ch);
  }
  return out;
}

std::string ChatFilterText(std::string_view text) {
  const TextTables* t = TextTables::Instance;
  if (!t || !t->config_chatfilter_list) return std::string(text);
  return t->config_chatfilter_list->Mask(text);
}

