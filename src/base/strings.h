#pragma once
// Text helpers shared by every layer. Texts are UTF-8; lengths come in bytes (size()) and in
// characters (Utf8Len). A malformed byte counts as one character, so no input makes these throw.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes of the character that starts with `lead` (1 for a malformed lead byte).
size_t Utf8CharBytes(unsigned char lead);
size_t Utf8Len(std::string_view s);
// Calls fn(std::string_view ch) for each character.
template <class Fn>
void Utf8ForEach(std::string_view s, Fn&& fn) {
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8CharBytes(static_cast<unsigned char>(s[i]));
    if (i + n > s.size()) n = s.size() - i;
    fn(s.substr(i, n));
    i += n;
  }
}
std::vector<std::string_view> Utf8Chars(std::string_view s);
// Code point of the character at the start of `ch` (0xFFFD for a malformed one).
uint32_t Utf8CodePoint(std::string_view ch);

// The length of the valid UTF-8 sequence at the start of `s`: 1..4 bytes of a code point that
// is neither overlong, a surrogate, above U+10FFFF nor NUL; 0 when the first bytes form none.
size_t Utf8ValidPrefix(std::string_view s);
// Replaces every byte sequence that is not valid UTF-8 (an overlong form, a surrogate, a cut
// sequence, a byte no character starts with) and every NUL with U+FFFD, one replacement per
// bad byte run; returns how many replacements were made (0: the text was valid and is kept).
size_t Utf8Sanitize(std::string& s);
// Cuts `s` to at most max_bytes bytes, never inside a character; true when it was cut.
bool Utf8Cut(std::string& s, size_t max_bytes);

// Pieces between occurrences of `sep`, taken as plain text; empty pieces are kept, an empty
// text gives one empty piece, an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view s, std::string_view sep);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
void ReplaceAll(std::string& s, std::string_view from, std::string_view to);

// White space as the C locale knows it: space, tab, line feed, vertical tab, form feed, return.
inline bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool HasWhiteSpace(std::string_view s);
