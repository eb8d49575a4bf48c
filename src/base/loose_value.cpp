#include "base/loose_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The number a text holds: optional sign, digits, at most one point, at least one digit.
std::optional<double> NumericText(const std::string& s, bool* whole = nullptr) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0, points = 0;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') ++digits;
    else if (s[i] == '.' && points == 0) ++points;
    else return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  if (whole) *whole = points == 0;
  return std::strtod(s.c_str(), nullptr);
}

// Rounds toward zero; nothing beyond the 64-bit range (and for not-a-number).
std::optional<int64_t> Truncate(double d) {
  if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
  return static_cast<int64_t>(std::trunc(d));
}

}  // namespace

bool LooseValue::IsNumber() const {
  if (IsWhole() || IsFraction()) return true;
  return IsText() && NumericText(text()).has_value();
}

int64_t LooseValue::AsInt(int64_t def) const {
  if (IsWhole()) return whole();
  if (IsFraction()) return Truncate(fraction()).value_or(def);
  if (!IsText()) return def;
  bool is_whole = false;
  const auto d = NumericText(text(), &is_whole);
  if (!d) return def;
  if (is_whole) {
    // Whole texts are read exactly, not through a double.
    const std::string& s = text();
    const char* b = s.data() + (s[0] == '+' ? 1 : 0);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
    return ec == std::errc() ? v : def;
  }
  return Truncate(*d).value_or(def);
}

double LooseValue::AsNumber(double def) const {
  if (IsWhole()) return static_cast<double>(whole());
  if (IsFraction()) return fraction();
  if (IsText()) return NumericText(text()).value_or(def);
  return def;
}

std::string LooseValue::AsText() const {
  if (IsText()) return text();
  if (IsWhole()) return std::to_string(whole());
  if (IsFraction()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", fraction());
    return buf;
  }
  return {};
}

int64_t ParamInt(const LooseList& list, size_t i, int64_t def) {
  if (i < 1 || i > list.size()) return def;
  return list[i - 1].AsInt(def);
}

std::string ParamText(const LooseList& list, size_t i) {
  if (i < 1 || i > list.size()) return {};
  return list[i - 1].AsText();
}

bool HasParam(const LooseList& list, size_t i) { return i >= 1 && i <= list.size() && !list[i - 1].IsNil(); }
