#pragma once
// Reading server table rows in tests: small fixtures from JSON text with the client's own table
// reader, and a registry over the shipped assets with the server tables registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "support/table_rows.h"
#include "config/server/server_tables.h"


inline std::unique_ptr<ModuleRegistry> ShippedServerRegistry() {
  auto registry = std::make_unique<ModuleRegistry>(std::string(CLIENT_ASSETS_DIR));
  RegisterServerTables(*registry);
  return registry;
}
