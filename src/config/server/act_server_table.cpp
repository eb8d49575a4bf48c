/*
 * Turns an activity table's JSON into an ActServerTable and answers key lookups on it. Module text
 * enters through ReadModule, which unwraps the single global and passes it to FromJson; both
 * FromJson overloads end in Read, which sorts the members into type keys and list texts. A list
 * stays text until ReadList gives it to a reader, whose result is then cached.
 */
#include "config/server/act_server_table.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/core/module_registry.h"
#include "config/server/server_paths.h"

std::shared_ptr<const ActServerTable> ActServerTable::FromJson(std::string name, const nlohmann::ordered_json& global,
                                                               std::string& error) {
  return Read(std::move(name), global, error);
}

std::shared_ptr<const ActServerTable> ActServerTable::FromJson(std::string name, const nlohmann::json& global,
                                                               std::string& error) {
  return Read(std::move(name), global, error);
}

// Iteration follows the container: an ordered_json yields the type keys in file order, a plain
// json in key order. One unusable member fails the whole table, and the partly filled object is
// dropped.
template <class Json>
std::shared_ptr<const ActServerTable> ActServerTable::Read(std::string name, const Json& global, std::string& error) {
  if (!global.is_object()) {
    error = name + ": the table is not an object";
    return nullptr;
  }
  auto t = std::make_shared<ActServerTable>();
  t->name_ = std::move(name);
  for (auto it = global.begin(); it != global.end(); ++it) {
    // For an ordered_json this converts the member into a temporary json, which the reference
    // keeps alive for this pass. The list text dumped from it therefore has its object keys
    // sorted.
    const nlohmann::json& v = it.value();
    if (v.is_number_integer()) {
      // Non-negative numbers parse as unsigned and can exceed int64_t: 9223372036854775807 is
      // accepted, one more is refused.
      if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) {
        error = t->name_ + "." + it.key() + ": a type key out of range";
        return nullptr;
      }
      t->type_keys_.emplace_back(it.key(), v.get<int64_t>());
    } else if (v.is_object() || v.is_array()) {
      t->lists_.emplace(it.key(), v.dump());
    } else {
      error = t->name_ + "." + it.key() + ": neither a whole number (a type key) nor a list, got " + v.dump();
      return nullptr;
    }
  }
  return t;
}

std::shared_ptr<const ActServerTable> ActServerTable::ReadModule(std::string_view text, std::string& error) {
  // The false turns parse exceptions off, so bad text comes back as a discarded value.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return nullptr;
  }
  if (!j.is_object() || j.size() != 1) {
    error = "expected one global table, {\"<Name>\": {...}}";
    return nullptr;
  }
  return FromJson(j.begin().key(), j.begin().value(), error);
}

std::optional<int64_t> ActServerTable::TypeKey(std::string_view key) const {
  for (const auto& [k, v] : type_keys_)
    if (k == key) return v;
  return std::nullopt;
}

std::optional<std::string> ActServerTable::ListText(std::string_view key) const {
  const size_t dot = key.find('.');
  // Without a dot the count is npos and the whole key is looked up. The split is at the first dot,
  // so "a.b.c" means member "b.c" of list "a".
  auto it = lists_.find(key.substr(0, dot));
  if (it == lists_.end()) return std::nullopt;
  if (dot == std::string_view::npos) return it->second;
  // A member inside a list: read the list (small) and take the member.
  nlohmann::json list = nlohmann::json::parse(it->second, nullptr, false);
  if (!list.is_object()) return std::nullopt;
  auto m = list.find(std::string(key.substr(dot + 1)));
  // A number or string member is not a list and reads as absent.
  if (m == list.end() || !(m->is_object() || m->is_array())) return std::nullopt;
  return m->dump();
}

std::vector<std::string> ActServerTable::ListKeys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : lists_) keys.push_back(k);
  return keys;
}

ActServerTable::ListRead ActServerTable::ReadList(std::string_view key, ListReader reader) const {
  ListRead out;
  // The reader is part of the cache key, because the value is untyped and another reader may build
  // another type from the same text.
  auto slot = cache_.find(std::make_pair(std::string(key), reader));
  if (slot != cache_.end()) {
    out.value = slot->second.value;
    return out;
  }
  Cached c;
  // A missing list is cached as null as well, but without an error, which on the first read tells
  // it from a list that failed.
  if (auto text = ListText(key)) {
    std::string error;
    c.value = reader(*text, error);
    if (!c.value) {
      c.failed = true;
      out.error = error.empty() ? std::string("does not read") : error;
    }
  }
  out.value = c.value;
  cache_.emplace(std::make_pair(std::string(key), reader), std::move(c));
  return out;
}

void RegisterActServerTables(ModuleRegistry& registry) {
  for (std::string_view folder : {server_path::kOTActivityFolder, server_path::kFestivalFolder}) {
    registry.RegisterPrefix(ServerModule(folder), [](const ModuleSource& src, std::string& error) {
      std::ifstream in(src.file, std::ios::binary);
      if (!in) {
        error = "cannot open " + src.file;
        return ModuleValue();
      }
      std::stringstream text;
      text << in.rdbuf();
      auto table = ActServerTable::ReadModule(text.str(), error);
      if (!table) {
        error = src.file + ": " + error;
        return ModuleValue();
      }
      return ModuleValue::Table<ActServerTable>(std::move(table));
    });
  }
}
