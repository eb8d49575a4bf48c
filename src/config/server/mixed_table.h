#pragma once
// Reading the server's mixed tables: named fields beside a list part, as one object whose
// number keys ("1", "2", ...) are the list's rows and whose other keys are the named fields.
// HEAVY HEADER (simdjson): include it only in the .cpp files of table loaders.
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/core/table_reader.h"

namespace table_reader {

// fn(key, value) for every member of an object; stops at the first false.
template <class Fn>
bool ReadObjectFields(od::value& v, Failure& f, Fn&& fn) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  for (auto item : obj) {
    od::field field;
    if (auto e = std::move(item).get(field)) return f.FailCode(e);
    std::string_view key_text;
    if (auto e = field.unescaped_key().get(key_text)) return f.FailCode(e);
    std::string key(key_text);  // the parser's string buffer is reused by the value's strings
    if (!fn(std::string_view(key), field.value())) {
      f.AddKey(key);
      return false;
    }
  }
  return true;
}

inline bool IsRowNumber(std::string_view key) {
  if (key.empty() || key.size() > 9) return false;
  for (char c : key)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The named part goes into the FIELDS members of `named` (unknown names are skipped), the number
// keys into `list` in key order. The list part must run 1..n without a gap: a missing row would
// shift every later row to a wrong position.
template <class Named, class Row>
bool ReadMixed(od::value& v, Named& named, std::vector<Row>& list, Failure& f) {
  std::map<int, Row> rows;
  constexpr auto names = Named::field_names();
  auto refs = refl::Tie(named);
  bool ok = ReadObjectFields(v, f, [&](std::string_view key, od::value& value) {
    if (IsRowNumber(key)) {
      int n = 0;
      if (!ParseKey(key, n, f)) return false;
      Row row{};
      if (!Read(value, row, f)) return false;
      rows.insert_or_assign(n, std::move(row));
      return true;
    }
    bool read = true;
    [&]<size_t... I>(std::index_sequence<I...>) {
      (void)((key == names[I] ? (read = Read(value, refl::Get<I>(refs), f), true) : false) || ...);
    }(std::make_index_sequence<names.size()>{});
    return read;
  });
  if (!ok) return false;
  list.clear();
  int expect = 1;
  for (auto& [n, row] : rows) {
    if (n != expect) return f.Fail(Str("the list part has no row ", expect));
    list.push_back(std::move(row));
    ++expect;
  }
  return true;
}

// Reads a whole file with `fn(root value, failure)`; `error` names the field and the reason.
template <class Fn>
bool ReadFileWith(const std::string& file, std::string& error, Fn&& fn) {
  simdjson::padded_string json;
  if (!LoadFile(file, json, error)) return false;
  od::parser parser;
  od::document doc;
  od::value root;
  if (auto e = parser.iterate(json).get(doc)) {
    error = Str(file, ": ", simdjson::error_message(e));
    return false;
  }
  if (auto e = doc.get_value().get(root)) {
    error = Str(file, ": ", simdjson::error_message(e));
    return false;
  }
  Failure f;
  if (!fn(root, f)) {
    error = Str(file, ": ", f.Describe());
    return false;
  }
  const char* rest = nullptr;
  if (doc.current_location().get(rest) == simdjson::SUCCESS) {
    error = Str(file, ": unexpected content after the table");
    return false;
  }
  return true;
}

}  // namespace table_reader
