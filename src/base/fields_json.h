#pragma once
// JSON form of reflected structs (nlohmann): dumps for logs and tests, and the named-field form
// that devserver scenarios are written in. Absent keys keep the member's default; unknown keys
// are ignored; a value of the wrong kind is an error naming the field.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/container_traits.h"
#include "base/fields.h"
#include "base/loose_value.h"
#include "base/number_or_list.h"
#include "base/raw_record.h"

namespace refl {


template <class T>
nlohmann::json ToJson(const T& v) {
  if constexpr (Reflected<T>) {
    nlohmann::json j = nlohmann::json::object();
    ForEachField(v, [&](std::string_view name, const auto& m) {
      // Secrets (a struct's kMaskedFields) never reach a dump: a log line or a test's text.
      if constexpr (requires { T::kMaskedFields; }) {
        for (std::string_view masked : T::kMaskedFields)
          if (masked == name) {
            j[std::string(name)] = "***";
            return;
          }
      }
      j[std::string(name)] = ToJson(m);
    });
    return j;
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    if (v.IsWhole()) return nlohmann::json(v.whole());
    if (v.IsFraction()) return nlohmann::json(v.fraction());
    if (v.IsText()) return nlohmann::json(v.text());
    return nlohmann::json(nullptr);
  } else if constexpr (std::is_same_v<T, NumberOrList>) {
    return v.IsList() ? nlohmann::json(v.list()) : nlohmann::json(v.number());
  } else if constexpr (std::is_same_v<T, RawRecord>) {
    return nlohmann::json{{"raw_hex", raw_record::ToHex(v.bytes)}};
  } else if constexpr (IsOptional<T>::value) {
    return v ? ToJson(*v) : nlohmann::json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& e : v) j.push_back(ToJson(e));
    return j;
  } else if constexpr (IsMap<T>::value) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, e] : v) {
      if constexpr (std::is_integral_v<std::decay_t<decltype(k)>>) j[std::to_string(k)] = ToJson(e);
      else j[std::string(k)] = ToJson(e);
    }
    return j;
  } else {
    return nlohmann::json(v);
  }
}

// Throws std::runtime_error naming the path of the first field that does not fit.
template <class T>
void FromJson(const nlohmann::json& j, T& out, const std::string& path = "");

namespace detail {
[[noreturn]] void FailJson(const std::string& path, const char* want, const nlohmann::json& got);
// {"raw_hex": ...} or {"kind": K, "fields": {...}} through the kind's registered encoder.
void RawRecordFromJson(const nlohmann::json& j, RawRecord& out, const std::string& path);

template <class T>
void Scalar(const nlohmann::json& j, T& out, const std::string& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) FailJson(path, "a boolean", j);
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) FailJson(path, "a whole number", j);
    if constexpr (std::is_signed_v<T>) {
      int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : j.get<int64_t>();
      if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
        FailJson(path, "a number in range", j);
      out = static_cast<T>(v);
    } else {
      if (!j.is_number_unsigned() && j.get<int64_t>() < 0) FailJson(path, "a number in range", j);
      uint64_t v = j.get<uint64_t>();
      if (v > uint64_t(std::numeric_limits<T>::max())) FailJson(path, "a number in range", j);
      out = static_cast<T>(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) FailJson(path, "a number", j);
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) FailJson(path, "a text", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = j;
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    if (j.is_null()) out = LooseValue();
    else if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX)) FailJson(path, "a number in range", j);
    else if (j.is_number_integer()) out = LooseValue(j.get<int64_t>());
    else if (j.is_number_float()) out = LooseValue(j.get<double>());
    else if (j.is_string()) out = LooseValue(j.get<std::string>());
    else FailJson(path, "nil, a number or a text", j);
  } else if constexpr (std::is_same_v<T, RawRecord>) {
    RawRecordFromJson(j, out, path);
  } else if constexpr (std::is_same_v<T, NumberOrList>) {
    if (j.is_number_integer() && !(j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX))) {
      out.SetNumber(j.get<int64_t>());
      return;
    }
    if (!j.is_array()) FailJson(path, "a whole number or a list of whole numbers", j);
    std::vector<int64_t> list;
    for (size_t i = 0; i < j.size(); ++i) {
      int64_t v = 0;
      Scalar(j[i], v, path + "[" + std::to_string(i) + "]");
      list.push_back(v);
    }
    out.MutableList() = std::move(list);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}
}  // namespace detail

template <class T>
void FromJson(const nlohmann::json& j, T& out, const std::string& path) {
  if constexpr (Reflected<T>) {
    if (!j.is_object()) detail::FailJson(path, "an object", j);
    ForEachField(out, [&](std::string_view name, auto& m) {
      auto it = j.find(std::string(name));
      if (it != j.end()) FromJson(*it, m, path.empty() ? std::string(name) : path + "." + std::string(name));
    });
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) { out.reset(); return; }
    typename T::value_type v{};
    FromJson(j, v, path);
    out = std::move(v);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) detail::FailJson(path, "a list", j);
    out.clear();
    out.reserve(j.size());
    size_t i = 0;
    for (const auto& e : j) {
      typename T::value_type v{};
      FromJson(e, v, path + "[" + std::to_string(i++) + "]");
      out.push_back(std::move(v));
    }
  } else if constexpr (IsMap<T>::value) {
    if (!j.is_object()) detail::FailJson(path, "an object", j);
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      using K = typename T::key_type;
      K key{};
      if constexpr (std::is_integral_v<K>) {
        try {
          key = static_cast<K>(std::stoll(it.key()));
        } catch (...) {
          detail::FailJson(path + "." + it.key(), "a numeric key", j);
        }
      } else {
        key = it.key();
      }
      typename T::mapped_type v{};
      FromJson(it.value(), v, path + "." + it.key());
      out.emplace(std::move(key), std::move(v));
    }
  } else {
    detail::Scalar(j, out, path);
  }
}

template <class T>
std::string DumpJson(const T& v) { return ToJson(v).dump(); }

// FromJson for readers that report a bad part instead of throwing: false with the reason in
// `error`.
template <class T>
bool TryFromJson(const nlohmann::json& j, T& out, const std::string& path, std::string& error) {
  try {
    FromJson(j, out, path);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  return true;
}

}  // namespace refl
