#pragma once
// Field reflection. FIELDS(a, b, c) inside a struct lists its members once; the message codec,
// the table reader and the JSON dump walk them by position and by name.
//
//   struct SCFoo { int32_t id = 0; std::string name; FIELDS(id, name) };
//   refl::ForEachField(msg, [](std::string_view name, auto& value) { ... });
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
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
concept Reflected = requires { T::field_names(); };

template <class T>
constexpr size_t FieldCount() { return T::field_names().size(); }

// The members of a reflected object as references, by position. A flat set of pointers: FIELDS
// builds none in the struct itself (fields_apply is a template, instantiated only where a walk is
// compiled), and where one is built it costs far less to compile than a std::tuple of references.
template <size_t I, class T>
struct FieldRef {
  T* ptr;
};
template <class Seq, class... T>
struct FieldRefsOf;
template <size_t... I, class... T>
struct FieldRefsOf<std::index_sequence<I...>, T...> : FieldRef<I, T>... {
  static constexpr size_t kSize = sizeof...(T);
  explicit FieldRefsOf(T&... members) : FieldRef<I, T>{&members}... {}
};
template <class... T>
using FieldRefs = FieldRefsOf<std::index_sequence_for<T...>, T...>;

// Get<I>(refs): the I-th member (its type is found from the matching base).
template <size_t I, class T>
T& Get(const FieldRef<I, T>& ref) {
  return *ref.ptr;
}

// Tie(obj): obj's members, in the FIELDS order (const members for a const object).
template <Reflected T>
auto Tie(T& obj) {
  return obj.fields_apply([](auto&... m) { return FieldRefs<std::remove_reference_t<decltype(m)>...>(m...); });
}

// fn(name, member&) for every listed member, in order.
template <Reflected T, class Fn>
void ForEachField(T& obj, Fn&& fn) {
  constexpr auto names = T::field_names();
  obj.fields_apply([&](auto&... m) {
    [[maybe_unused]] size_t i = 0;
    (static_cast<void>(fn(names[i++], m)), ...);
  });
}
template <Reflected T, class Fn>
void ForEachField(const T& obj, Fn&& fn) {
  constexpr auto names = T::field_names();
  obj.fields_apply([&](const auto&... m) {
    [[maybe_unused]] size_t i = 0;
    (static_cast<void>(fn(names[i++], m)), ...);
  });
}

}  // namespace refl

// fields_apply(fn) calls fn(member...) with every listed member. A member template: a struct's
// includers compile nothing for it, only the files that walk the struct do.
#define FIELDS(...)                                                                              \
  template <class FieldsFn>                                                                      \
  decltype(auto) fields_apply(FieldsFn&& fn) {                                                   \
    return fn(__VA_ARGS__);                                                                      \
  }                                                                                              \
  template <class FieldsFn>                                                                      \
  decltype(auto) fields_apply(FieldsFn&& fn) const {                                             \
    return fn(__VA_ARGS__);                                                                      \
  }                                                                                              \
  static constexpr auto field_names() {                                                          \
    return ::refl::SplitNames<::refl::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);                   \
  }
