#include "base/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/log.h"

namespace {

// Parses "%[0][width][.prec]conv" at tmpl[pos] (pos is the "%"); returns the length, 0 if none.
struct Conv {
  bool zero = false;
  int width = 0;
  int prec = -1;
  char conv = 0;
  size_t len = 0;
};

Conv ParseConv(std::string_view t, size_t pos) {
  Conv c;
  size_t p = pos + 1;
  if (p < t.size() && t[p] == '0') { c.zero = true; ++p; }
  while (p < t.size() && t[p] >= '0' && t[p] <= '9' && c.width < 100) c.width = c.width * 10 + (t[p++] - '0');
  if (p < t.size() && t[p] == '.') {
    ++p;
    c.prec = 0;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9' && c.prec < 30) c.prec = c.prec * 10 + (t[p++] - '0');
  }
  // Texts written for printf-like tables also say %i for a whole number: it reads as %d.
  if (p < t.size() && (t[p] == 'd' || t[p] == 'i' || t[p] == 's' || t[p] == 'f')) {
    c.conv = t[p] == 'i' ? 'd' : t[p];
    c.len = p + 1 - pos;
  }
  return c;
}

bool ParseWhole(std::string_view s, int64_t& out) {
  if (s.empty() || s.size() > 20) return false;
  std::string tmp(s);
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(tmp.c_str(), &end, 10);
  if (errno != 0 || end != tmp.c_str() + tmp.size()) return false;
  out = v;
  return true;
}

void Pad(std::string& out, std::string_view body, const Conv& c) {
  if (static_cast<int>(body.size()) < c.width) {
    size_t fill = c.width - body.size();
    if (c.zero && !body.empty() && body[0] == '-') {
      out.push_back('-');
      out.append(fill, '0');
      out.append(body.substr(1));
      return;
    }
    out.append(fill, c.zero ? '0' : ' ');
  }
  out.append(body);
}

// Writes the argument for the conversion; false when the argument does not fit it.
bool Convert(std::string& out, const Conv& c, const FmtArg& a) {
  std::string body;
  switch (c.conv) {
    case 's':
      if (a.kind == FmtArg::Kind::Text) body.assign(a.s);
      else if (a.kind == FmtArg::Kind::Int) text::Append(body, a.i);
      else text::AppendNumber(body, a.d);
      if (c.prec >= 0 && static_cast<int>(body.size()) > c.prec) body.resize(c.prec);
      break;
    case 'd': {
      int64_t v = 0;
      if (a.kind == FmtArg::Kind::Int) v = a.i;
      else if (a.kind == FmtArg::Kind::Num) {
        if (!std::isfinite(a.d) || std::fabs(a.d) > 9.2e18) return false;
        v = static_cast<int64_t>(a.d);
      } else if (!ParseWhole(a.s, v)) {
        return false;
      }
      text::Append(body, v);
      break;
    }
    case 'f': {
      double v = 0;
      if (a.kind == FmtArg::Kind::Int) v = static_cast<double>(a.i);
      else if (a.kind == FmtArg::Kind::Num) v = a.d;
      else return false;
      char buf[64];
      int n = std::snprintf(buf, sizeof buf, "%.*f", c.prec < 0 ? 6 : c.prec, v);
      if (n <= 0 || n >= static_cast<int>(sizeof buf)) return false;
      body.assign(buf, n);
      break;
    }
    default: return false;
  }
  Pad(out, body, c);
  return true;
}

}  // namespace

std::string FormatTextArgs(std::string_view tmpl, const FmtArg* args, size_t count) {
  std::string out;
  out.reserve(tmpl.size() + 16);
  size_t next = 0;
  bool short_of_args = false, mismatch = false;
  for (size_t i = 0; i < tmpl.size();) {
    char ch = tmpl[i];
    if (ch != '%') { out.push_back(ch); ++i; continue; }
    if (i + 1 < tmpl.size() && tmpl[i + 1] == '%') { out.push_back('%'); i += 2; continue; }
    Conv c = ParseConv(tmpl, i);
    if (c.len == 0) { out.push_back('%'); ++i; continue; }
    std::string_view written = tmpl.substr(i, c.len);
    i += c.len;
    if (next >= count) { short_of_args = true; out.append(written); continue; }
    if (!Convert(out, c, args[next])) { mismatch = true; out.append(written); }
    ++next;
  }
  if (short_of_args || mismatch)
    DebugLog("FormatText: ", mismatch ? "argument does not fit its placeholder" : "fewer arguments than placeholders",
             " in \"", tmpl, "\"");
  return out;
}
