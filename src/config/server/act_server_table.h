#pragma once
// ActServerTable: a server table of an activity framework read without a row type of its own.
// Such a table names its sub-activities by keys (`DayLoginType` = 1, ...) and holds one config
// list per sub-activity, whose shape depends on the page kind that shows it, which only the
// client's page configuration says. So the loader keeps, by name, every top-level whole number
// as a type key and every top-level object or list as a config list in its JSON text; a kind
// reads a list into its own config type on first use (ReadList), and the result is kept beside
// the loaded table (a reload of the table starts a new cache).
//
// The modules "scripts/config/server/config/OTActivity/<Name>" and ".../Festival/<Name>" are read
// this way: the file is
// {"<Name>": {...}} as the server exports a global table. A top-level value that is neither a
// whole number nor an object or list fails the table's load, naming the key.
//
// A table that has a typed form already (a landed server table) is handed on the same way: its
// JSON form (refl::ToJson of the typed table) read by FromJson, so a kind reads its lists one
// way whatever their source.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kOTActivityFolder = "OTActivity/";
// The festival host windows' tables, read the same way.
inline constexpr std::string_view kFestivalFolder = "Festival/";
}  // namespace server_path

class ActServerTable {
 public:
  // Reads a list's JSON text into a kind's config; null with `error` (the field's path and the
  // reason) when it does not read.
  using ListReader = std::shared_ptr<const void> (*)(std::string_view json, std::string& error);
  struct ListRead {
    std::shared_ptr<const void> value;  // null: no such list, or it did not read
    // The reason it did not read, given only to the first reader of that list and reader, so
    // the caller logs a bad list once per loaded table.
    std::optional<std::string> error;
  };

  // The top-level members of the table's global: `name` is the global's name.
  static std::shared_ptr<const ActServerTable> FromJson(std::string name, const nlohmann::json& global,
                                                        std::string& error);
  static std::shared_ptr<const ActServerTable> FromJson(std::string name, const nlohmann::ordered_json& global,
                                                        std::string& error);
  // The module file's text, {"<Name>": {...}}.
  static std::shared_ptr<const ActServerTable> ReadModule(std::string_view text, std::string& error);

  const std::string& name() const { return name_; }
  std::optional<int64_t> TypeKey(std::string_view key) const;
  const std::vector<std::pair<std::string, int64_t>>& type_keys() const { return type_keys_; }
  // A list key, or "list.member" for a member inside a list.
  bool HasList(std::string_view key) const { return ListText(key).has_value(); }
  std::optional<std::string> ListText(std::string_view key) const;
  std::vector<std::string> ListKeys() const;
  // The list read by `reader`, once per (key, reader) for the table's life.
  ListRead ReadList(std::string_view key, ListReader reader) const;

 private:
  // The members of a global, in the order its JSON holds them.
  template <class Json>
  static std::shared_ptr<const ActServerTable> Read(std::string name, const Json& global, std::string& error);

  std::string name_;
  std::vector<std::pair<std::string, int64_t>> type_keys_;  // in the table's order
  std::map<std::string, std::string, std::less<>> lists_;   // key -> JSON text
  struct Cached {
    std::shared_ptr<const void> value;
    bool failed = false;
  };
  mutable std::map<std::pair<std::string, ListReader>, Cached> cache_;
};

// The loader of the OTActivity and Festival modules.
void RegisterActServerTables(ModuleRegistry& registry);
