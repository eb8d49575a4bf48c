#include "base/strings.h"

size_t Utf8CharBytes(unsigned char c) {
  if (c < 0x80) return 1;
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
  uint32_t cp = b(0) & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return cp;
}

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  if (sep.empty()) { out.emplace_back(s); return out; }
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string_view::npos) { out.emplace_back(s.substr(start)); break; }
    out.emplace_back(s.substr(start, p - start));
    start = p + sep.size();
  }
  return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t p = 0;
  while ((p = s.find(from, p)) != std::string::npos) {
    s.replace(p, from.size(), to);
    p += to.size();
  }
}

bool HasWhiteSpace(std::string_view s) {
  for (char c : s)
    if (IsAsciiSpace(c)) return true;
  return false;
}
