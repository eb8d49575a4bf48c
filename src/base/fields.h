#pragma once
// Field reflection. FIELDS(a, b, c) inside a struct lists its members once; the message codec,
// the table reader and the JSON dump walk them by position and by name.
//
//   struct SCFoo { int32_t id = 0; std::string name; FIELDS(id, name) };
//   refl::ForEachField(msg, [](std::string_view name, auto& value) { ... });
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace refl {

constexpr size_t CountNames(std::string_view s) {
  size_t n = 1;
  for (char c : s)
    if (c == ',') ++n;
  return n;
}

template <size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view s) {
  std::array<std::string_view, N> out{};
  size_t k = 0, start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == ',') {
      size_t b = start, e = i;
      while (b < e && (s[b] == ' ' || s[b] == '\n' || s[b] == '\t')) ++b;
      while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\n' || s[e - 1] == '\t')) --e;
      out[k++] = s.substr(b, e - b);
      start = i + 1;
    }
  }
  return out;
}

template <class T>
concept Reflected = requires(T& t) { t.fields_tie(); T::field_names(); };

template <class T>
constexpr size_t FieldCount() { return T::field_names().size(); }

// fn(name, member&) for every listed member, in order.
template <Reflected T, class Fn>
void ForEachField(T& obj, Fn&& fn) {
  constexpr auto names = T::field_names();
  auto refs = obj.fields_tie();
  [&]<size_t... I>(std::index_sequence<I...>) { (fn(names[I], std::get<I>(refs)), ...); }
  (std::make_index_sequence<names.size()>{});
}
template <Reflected T, class Fn>
void ForEachField(const T& obj, Fn&& fn) {
  constexpr auto names = T::field_names();
  auto refs = obj.fields_tie();
  [&]<size_t... I>(std::index_sequence<I...>) { (fn(names[I], std::get<I>(refs)), ...); }
  (std::make_index_sequence<names.size()>{});
}

}  // namespace refl

#define FIELDS(...)                                                                              \
  auto fields_tie() { return std::tie(__VA_ARGS__); }                                            \
  auto fields_tie() const { return std::tie(__VA_ARGS__); }                                      \
  static constexpr auto field_names() {                                                          \
    return ::refl::SplitNames<::refl::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);                   \
  }
