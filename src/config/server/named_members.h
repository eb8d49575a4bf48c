#pragma once
// Tables whose rows name other members of the same table: a list of member names (such as a cost
// table's name per group) chosen by the exporter. ReadNamedMembers reads, in one pass over the
// table object, each member whose name is asked for into a T, so the loader keeps them as arrays
// by index instead of looking names up at run time.
// HEAVY HEADER (the table reader): include it only in the .cpp files of table loaders.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/table_reader.h"

namespace named_members {

// The members of the object `outer` of the JSON text that `names` holds, read as T. A name
// without a member is absent from the result; false (with `error`) when the text or a named
// member does not read.
template <class T>
bool Read(const simdjson::padded_string& json, std::string_view outer, const std::set<std::string>& names,
          std::map<std::string, T>& out, std::string& error) {
  namespace od = simdjson::ondemand;
  od::parser parser;
  od::document doc;
  if (auto e = parser.iterate(json).get(doc)) {
    error = simdjson::error_message(e);
    return false;
  }
  od::object table;
  if (auto e = doc[outer].get_object().get(table)) {
    error = simdjson::error_message(e);
    return false;
  }
  for (auto field : table) {
    std::string_view key;
    if (field.unescaped_key().get(key)) continue;
    std::string name(key);
    if (!names.count(name)) continue;
    od::value v;
    if (field.value().get(v)) continue;
    table_reader::Failure f;
    T member{};
    if (!table_reader::Read(v, member, f)) {
      f.AddKey(name);
      error = f.Describe();
      return false;
    }
    out[name] = std::move(member);
  }
  return true;
}

// By index from 1: the member each name names, or nothing when the name is empty or names no
// member (then the name joins `missing`).
template <class T>
std::vector<std::optional<T>> ByIndex(const std::vector<std::string>& names, std::map<std::string, T>& members,
                                      std::vector<std::string>& missing) {
  std::vector<std::optional<T>> out;
  for (const std::string& n : names) {
    auto it = members.find(n);
    if (it == members.end()) {
      missing.push_back(n);
      out.emplace_back();
    } else {
      out.emplace_back(it->second);
    }
  }
  return out;
}

}  // namespace named_members
