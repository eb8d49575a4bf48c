/*
 * Turns each argument into text with the Append overload its type selects and gathers the pieces
 * in one string. Str and StrJoin expand their arguments in a comma fold, which runs left to right,
 * so the output keeps the argument order.
 */
#pragma once
// Building texts from mixed values without iostreams: Str("id=", 5, " ok=", true).
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

void AppendNumber(std::string& out, double v);  // like the scripts' tostring: %.14g

inline void Append(std::string& out, std::string_view v) { out.append(v); }
// A null pointer prints as "nil" instead of being read.
inline void Append(std::string& out, const char* v) { out.append(v ? v : "nil"); }
inline void Append(std::string& out, const std::string& v) { out.append(v); }
inline void Append(std::string& out, char v) { out.push_back(v); }
inline void Append(std::string& out, bool v) { out.append(v ? "true" : "false"); }
inline void Append(std::string& out, std::nullptr_t) { out.append("nil"); }
// bool and char are excluded so that they reach their own overloads and print as a word and a
// character.
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
void Append(std::string& out, T v) {
  // A 64-bit value takes at most 20 characters with its sign, so to_chars has room.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
template <std::floating_point T>
void Append(std::string& out, T v) { AppendNumber(out, static_cast<double>(v)); }
// Prints the enumerator's number, not its name.
template <class E>
  requires std::is_enum_v<E>
void Append(std::string& out, E v) { Append(out, static_cast<std::underlying_type_t<E>>(v)); }

}  // namespace text

template <class... A>
std::string Str(const A&... a) {
  std::string out;
  (text::Append(out, a), ...);
  return out;
}

// Joins with a separator, as the scripts' print does with tabs.
template <class... A>
std::string StrJoin(std::string_view sep, const A&... a) {
  std::string out;
  bool first = true;
  ((first ? void(first = false) : void(out.append(sep)), text::Append(out, a)), ...);
  return out;
}
