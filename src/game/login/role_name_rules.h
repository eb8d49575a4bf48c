#pragma once
// The rules a role name meets, shared by role creation and its name box: width in units (a
// character of one byte counts 1, any wider character 2), the edit-box clean-up, and the word
// lists the name is checked against.
#include <cstddef>
#include <string>
#include <string_view>

// NativeAdapter utf8FontCount: the text's width in font units.
size_t Utf8FontCount(std::string_view text);
// NativeAdapter utf8CharCount: the number of characters.
size_t Utf8CharCount(std::string_view text);

struct ExamineResult {
  std::string text;
  bool cut = false;  // it was wider than the limit: Language.Chat.ContentToLong is shown
};
// ChatData.ExamineEditNameNum on the box's "return" event: every white-space character and
// every full-width space removed, then the text cut to `limit` width units.
ExamineResult ExamineEditNameNum(std::string_view text, size_t limit);

// ChatFilter.Instance:Filter: the chat list's words masked with "*" (the text unchanged when no
// list is loaded).
std::string ChatFilterText(std::string_view text);
