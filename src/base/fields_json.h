#pragma once
// JSON form of reflected structs (nlohmann): dumps for logs and tests, and the named-field form
// that devserver scenarios are written in. Absent keys keep the member's default; unknown keys
// are ignored; a value of the wrong kind is an error naming the field.
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The readers of one value and the paths of the parts are compiled once, in fields_json.cpp: a
// struct's reader is a call per member, so a file that reads many structs (a feature's tables)
// does not compile the JSON library's lookups and conversions, and the path's string building,
// again for every member it reads.
void ExpectObject(const nlohmann::json& j, const std::string& path);
void ExpectList(const nlohmann::json& j, const std::string& path);
// The member `name` of the object `j`, or nullptr.
const nlohmann::json* FindMember(const nlohmann::json& j, std::string_view name);
// `path`.`name` (the name alone at the root), `path`[`index`] and `path`.`key`.
std::string MemberPath(const std::string& path, std::string_view name);
std::string ElementPath(const std::string& path, size_t index);
std::string KeyPath(const std::string& path, const std::string& key);
// A map's numeric key; fails naming the key's path.
int64_t NumericKey(const std::string& key, const std::string& path, const nlohmann::json& j);
bool ReadBool(const nlohmann::json& j, const std::string& path);
// A whole number from `lo` to `hi`, or one up to `hi`.
int64_t ReadSigned(const nlohmann::json& j, int64_t lo, int64_t hi, const std::string& path);
uint64_t ReadUnsigned(const nlohmann::json& j, uint64_t hi, const std::string& path);
float ReadFloat(const nlohmann::json& j, const std::string& path);
double ReadDouble(const nlohmann::json& j, const std::string& path);
void ReadText(const nlohmann::json& j, std::string& out, const std::string& path);
void ReadLoose(const nlohmann::json& j, LooseValue& out, const std::string& path);
void ReadNumberOrList(const nlohmann::json& j, NumberOrList& out, const std::string& path);

template <class T>
void Scalar(const nlohmann::json& j, T& out, const std::string& path) {
  if constexpr (std::is_same_v<T, bool>) {
    out = ReadBool(j, path);
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>)
      out = static_cast<T>(ReadSigned(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
    else
      out = static_cast<T>(ReadUnsigned(j, std::numeric_limits<T>::max(), path));
  } else if constexpr (std::is_same_v<T, float>) {
    out = ReadFloat(j, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(ReadDouble(j, path));
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadText(j, out, path);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = j;
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    ReadLoose(j, out, path);
  } else if constexpr (std::is_same_v<T, RawRecord>) {
    RawRecordFromJson(j, out, path);
  } else if constexpr (std::is_same_v<T, NumberOrList>) {
    ReadNumberOrList(j, out, path);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}
}  // namespace detail

template <class T>
void FromJson(const nlohmann::json& j, T& out, const std::string& path) {
  if constexpr (Reflected<T>) {
    detail::ExpectObject(j, path);
    ForEachField(out, [&](std::string_view name, auto& m) {
      if (const nlohmann::json* member = detail::FindMember(j, name)) FromJson(*member, m, detail::MemberPath(path, name));
    });
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) { out.reset(); return; }
    typename T::value_type v{};
    FromJson(j, v, path);
    out = std::move(v);
  } else if constexpr (IsVector<T>::value) {
    detail::ExpectList(j, path);
    out.clear();
    out.reserve(j.size());
    size_t i = 0;
    for (const auto& e : j) {
      typename T::value_type v{};
      FromJson(e, v, detail::ElementPath(path, i++));
      out.push_back(std::move(v));
    }
  } else if constexpr (IsMap<T>::value) {
    detail::ExpectObject(j, path);
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      using K = typename T::key_type;
      K key{};
      if constexpr (std::is_integral_v<K>) {
        key = static_cast<K>(detail::NumericKey(it.key(), path, j));
      } else {
        key = it.key();
      }
      typename T::mapped_type v{};
      FromJson(it.value(), v, detail::KeyPath(path, it.key()));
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
