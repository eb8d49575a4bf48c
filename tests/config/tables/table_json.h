#pragma once
// Reading table rows in tests with the client's own table reader: small fixtures from JSON text,
// and the shipped tables through the module registry with the client tables registered.
#include <gtest/gtest.h>

#include <string>

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "support/table_rows.h"
#include "support/test_paths.h"
#include "config/tables/client_tables.h"


// assets/<module>.json of the shipped tables, as the registry loads it; throws when it does not.
template <class T>
T ShippedTable(const std::string& module) {
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  RegisterClientTables(registry);
  std::shared_ptr<const T> t = registry.Require(module).template As<T>();
  if (!t) throw std::runtime_error("shipped table " + module + " did not load (see the log)");
  return *t;
}

#include "config/tables/story_table.h"
#include "config/tables/table_paths.h"

// The story module defines STORY_LIST and yields the loaded mark.
inline StoryList ShippedStoryList() {
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  RegisterClientTables(registry);
  STORY_LIST.reset();
  ModuleValue v = registry.Require(std::string(table_path::kAutoFolder) + std::string(table_path::kStory));
  if (!v.is_loaded_mark() || !STORY_LIST) throw std::runtime_error("shipped story table did not load (see the log)");
  return *STORY_LIST;
}
