#pragma once
// Reading server table rows in tests: small fixtures from JSON text with the client's own table
// reader, and a registry over the shipped assets with the server tables registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "support/table_rows.h"
#include "config/server/server_rows.h"
#include "config/server/server_tables.h"
#include "support/test_paths.h"


inline std::unique_ptr<ModuleRegistry> ShippedServerRegistry() {
  auto registry = std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()));
  RegisterServerTables(*registry);
  return registry;
}

// The values of an attribute list, in order.
inline std::vector<int32_t> Values(const AttrList& list) {
  std::vector<int32_t> v;
  for (const AttrEntry& e : list) v.push_back(e.value);
  return v;
}
