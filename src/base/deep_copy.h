#pragma once
// Deep copy of a record: values copy by value already; shared pointers inside records are what
// a plain copy would alias, so they are followed and copied too.
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/fields.h"

template <class T> T TableCopy(const T& v);

namespace deep_copy_detail {
template <class T> struct Copier {
  static T Do(const T& v) {
    T out = v;
    if constexpr (refl::Reflected<T>) refl::ForEachField(out, [](std::string_view, auto& m) { m = TableCopy(m); });
    return out;
  }
};
template <class T> struct Copier<std::shared_ptr<T>> {
  static std::shared_ptr<T> Do(const std::shared_ptr<T>& p) {
    return p ? std::make_shared<T>(TableCopy(*p)) : nullptr;
  }
};
template <class T> struct Copier<std::vector<T>> {
  static std::vector<T> Do(const std::vector<T>& v) {
    std::vector<T> out;
    out.reserve(v.size());
    for (const auto& e : v) out.push_back(TableCopy(e));
    return out;
  }
};
template <class K, class V> struct Copier<std::map<K, V>> {
  static std::map<K, V> Do(const std::map<K, V>& m) {
    std::map<K, V> out;
    for (const auto& [k, e] : m) out.emplace(k, TableCopy(e));
    return out;
  }
};
template <class K, class V> struct Copier<std::unordered_map<K, V>> {
  static std::unordered_map<K, V> Do(const std::unordered_map<K, V>& m) {
    std::unordered_map<K, V> out;
    for (const auto& [k, e] : m) out.emplace(k, TableCopy(e));
    return out;
  }
};
}  // namespace deep_copy_detail

template <class T> T TableCopy(const T& v) { return deep_copy_detail::Copier<T>::Do(v); }
