/*
 * Walks, checks and edits UTF-8 text at two levels of strictness. Counting and splitting into
 * characters rely on the lead byte alone and accept malformed input, while Utf8Sanitize tests
 * whole sequences through Utf8ValidPrefix. The search and replace helpers below them compare plain
 * bytes and know nothing of characters.
 */
#include "base/strings.h"

size_t Utf8CharBytes(unsigned char c) {
  if (c < 0x80) return 1;
  // The count of leading one bits gives the length: 0xE4 is 1110 0100, so 3. A stray continuation
  // byte such as 0x80 matches no mask and counts as 1.
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

size_t Utf8Len(std::string_view s) {
  size_t n = 0;
  Utf8ForEach(s, [&](std::string_view) { ++n; });
  return n;
}

std::vector<std::string_view> Utf8Chars(std::string_view s) {
  std::vector<std::string_view> out;
  Utf8ForEach(s, [&](std::string_view ch) { out.push_back(ch); });
  return out;
}

uint32_t Utf8CodePoint(std::string_view ch) {
  if (ch.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
  size_t n = Utf8CharBytes(b(0));
  if (n > ch.size()) return 0xFFFD;
  if (n == 1) return b(0) < 0x80 ? b(0) : 0xFFFD;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E4 B8
  // AD goes 0x4, 0x138, 0x4E2D.
  uint32_t cp = b(0) & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return cp;
}

size_t Utf8ValidPrefix(std::string_view s) {
  if (s.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c == 0) return 0;
  if (c < 0x80) return 1;
  size_t n = 0;
  uint32_t min = 0;
  uint32_t cp = 0;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; leads above
  // 0xF4 would pass U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000, cp = c & 0x07;
  else return 0;
  if (s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // `min` catches overlong forms: E0 80 80 decodes to 0, below the 0x800 that needs three bytes.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

size_t Utf8Sanitize(std::string& s) {
  size_t i = 0;
  while (i < s.size() && Utf8ValidPrefix(std::string_view(s).substr(i)) > 0) i += Utf8ValidPrefix(std::string_view(s).substr(i));
  // Valid text returns here without a copy being built.
  if (i == s.size()) return 0;
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out(s, 0, i);
  size_t replaced = 0;
  bool in_bad_run = false;
  while (i < s.size()) {
    const size_t n = Utf8ValidPrefix(std::string_view(s).substr(i));
    // Bad input advances one byte at a time, and the flag folds neighbours into one mark: 'a' FF
    // FE 'b' becomes a, U+FFFD, b and counts 1.
    if (n == 0) {
      if (!in_bad_run) {
        out += kReplacement;
        ++replaced;
      }
      in_bad_run = true;
      ++i;
      continue;
    }
    in_bad_run = false;
    out.append(s, i, n);
    i += n;
  }
  s = std::move(out);
  return replaced;
}

bool Utf8Cut(std::string& s, size_t max_bytes) {
  if (s.size() <= max_bytes) return false;
  // s[end] is the first byte dropped, and exists because the text is longer than the limit. For 61
  // C3 A9 cut to 2, s[2] is a continuation byte, so end moves to 1 and only "a" stays.
  size_t end = max_bytes;
  // Back to the start of the character the limit falls in.
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  s.resize(end);
  return true;
}

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  if (sep.empty()) { out.emplace_back(s); return out; }
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string_view::npos) { out.emplace_back(s.substr(start)); break; }
    out.emplace_back(s.substr(start, p - start));
    // A separator at the very end leaves start at the text's size, so the next round adds a last
    // empty piece: "a," gives "a" and "".
    start = p + sep.size();
  }
  return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
// The size test comes first because the subtraction would wrap for a suffix longer than the text.
bool EndsWith(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t p = 0;
  while ((p = s.find(from, p)) != std::string::npos) {
    s.replace(p, from.size(), to);
    // Steps over the inserted text, so replacing "a" with "aa" ends instead of matching its own
    // output.
    p += to.size();
  }
}

bool HasWhiteSpace(std::string_view s) {
  for (char c : s)
    if (IsAsciiSpace(c)) return true;
  return false;
}
