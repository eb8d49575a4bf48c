#pragma once
// Reading a table row struct from JSON text or a shipped table file in tests.
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"

template <class T>
T RowsFromJson(const std::string& text) {
  T out{};
  refl::FromJson(nlohmann::json::parse(text), out);
  return out;
}

// assets/<module>.json of the shipped tables.
template <class T>
T ShippedTable(const std::string& module) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/assets/" + module + ".json");
  if (!in) throw std::runtime_error("no shipped table " + module);
  std::stringstream ss;
  ss << in.rdbuf();
  return RowsFromJson<T>(ss.str());
}
