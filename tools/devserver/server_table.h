#pragma once
// A shipped server table read into the client's typed record: the file
// assets/scripts/config/server/config/<module>.json, whose member `key` holds the table, read by
// the field reflection (the client's own reader takes the same records). A missing file, a
// missing member or a value that does not fit is reported on standard error; the record then
// keeps what it had.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"

namespace devserver {

template <class T>
bool ReadServerTable(const std::string& assets_dir, std::string_view module, const char* key, T& out) {
  const std::string path = assets_dir + "/scripts/config/server/config/" + std::string(module) + ".json";
  std::ifstream in(path);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains(key)) {
    std::fprintf(stderr, "devserver: table %s has no %s\n", path.c_str(), key);
    return false;
  }
  T read;
  try {
    refl::FromJson(j[key], read, key);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: table %s unreadable: %s\n", path.c_str(), e.what());
    return false;
  }
  out = std::move(read);
  return true;
}

}  // namespace devserver
