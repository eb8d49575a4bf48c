#pragma once
// Merging a development control's or scenario's JSON object into a message record: only the
// fields of the record that the object names change.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"

namespace devserver {

// Whether the object names any field of T.
template <class T>
bool NamesAny(const nlohmann::json& j) {
  for (std::string_view name : T::field_names())
    if (j.contains(std::string(name))) return true;
  return false;
}

// Merges the fields of T that the object names into `out`; true when it named any. `what` names
// the source in a parse error.
template <class T>
bool MergeInto(const nlohmann::json& j, T& out, const char* what) {
  if (!NamesAny<T>(j)) return false;
  refl::FromJson(j, out, what);
  return true;
}

}  // namespace devserver
