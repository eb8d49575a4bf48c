#pragma once
// What an edit box's finish ("return") does to its text in the boxes that limit it: the chat and
// horn boxes cut it to a number of text units, the name boxes first drop every white space.
// Units are NativeAdapter's (1 for a one-byte character, 2 for any other).
#include <cstddef>
#include <string>
#include <string_view>

struct EditTextResult {
  std::string text;
  bool cut = false;  // it was longer: the caller shows Language.Chat.ContentToLong
};

EditTextResult ExamineTextNum(std::string_view text, size_t num);
// Every white-space character and every ideographic space (U+3000) removed, then cut.
EditTextResult ExamineNameNum(std::string_view text, size_t num);
