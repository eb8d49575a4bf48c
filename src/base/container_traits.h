#pragma once
// What kind of container a reflected member is: the JSON form, the table reader and the message
// codec all walk members by these.
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace refl {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
}  // namespace refl
