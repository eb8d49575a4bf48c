#pragma once
// The one formatter for templates that come from data (text tables, resource path patterns).
// Conversions: %s (any value as text), %d (a whole number), %f (a fraction), each with optional
// "0" flag, width and precision (%02d, %02s, %.2f), and "%%" for a literal "%". A "%" that
// starts no conversion stays as it is. The argument list is typed: a template can never make
// the formatter read past the arguments or reinterpret one; a placeholder without a fitting
// argument is left in the result as written, and a developer log line names the template.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

struct FmtArg {
  enum class Kind { Int, Num, Text } kind;
  int64_t i = 0;
  double d = 0;
  std::string_view s;

  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  FmtArg(T v) : kind(Kind::Int), i(static_cast<int64_t>(v)) {}
  template <class T>
    requires std::is_enum_v<T>
  FmtArg(T v) : kind(Kind::Int), i(static_cast<int64_t>(v)) {}
  FmtArg(bool v) : kind(Kind::Text), s(v ? "true" : "false") {}
  FmtArg(double v) : kind(Kind::Num), d(v) {}
  FmtArg(float v) : kind(Kind::Num), d(v) {}
  FmtArg(std::string_view v) : kind(Kind::Text), s(v) {}
  FmtArg(const std::string& v) : kind(Kind::Text), s(v) {}
  FmtArg(const char* v) : kind(Kind::Text), s(v ? v : "") {}
};

std::string FormatTextArgs(std::string_view tmpl, const FmtArg* args, size_t count);

template <class... A>
std::string FormatText(std::string_view tmpl, const A&... a) {
  if constexpr (sizeof...(A) == 0) {
    return FormatTextArgs(tmpl, nullptr, 0);
  } else {
    const FmtArg args[] = {FmtArg(a)...};
    return FormatTextArgs(tmpl, args, sizeof...(A));
  }
}
