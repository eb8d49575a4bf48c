#pragma once
// The rules a role name meets beside its width (NativeAdapter::utf8FontCount) and its box's
// clean-up (ExamineNameNum): its length in characters and the word lists it is checked against.
#include <cstddef>
#include <string>
#include <string_view>

// NativeAdapter utf8CharCount: the number of characters.
size_t Utf8CharCount(std::string_view text);

// ChatFilter.Instance:Filter: the chat list's words masked with "*" (the text unchanged when no
// list is loaded).
std::string ChatFilterText(std::string_view text);
