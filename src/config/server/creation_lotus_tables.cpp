/*
 * Defines the globals of the lotus track and its dungeon and registers a loader for each. Each
 * loader receives a parsed file struct, moves its single table out and publishes it as a shared
 * constant object. The two modules load separately, so one global being set says nothing about the
 * other.
 */
#include "config/server/creation_lotus_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<CreationLotusTable> CreationLotusConfig{ServerModule(server_path::kCreationLotusConfig)};
TableGlobal<CreationLotusFubenTable> CreationLotusFubenConfig{ServerModule(server_path::kCreationLotusFubenConfig)};

namespace {

// The member bears the same name as the global, so the loader below tells them apart by the f.
// prefix: the plain name is the global, f.CreationLotusConfig the freshly parsed table.
struct CreationLotusFile {
  CreationLotusTable CreationLotusConfig;
  FIELDS(CreationLotusConfig)
};
struct CreationLotusFubenFile {
  CreationLotusFubenTable CreationLotusFubenConfig;
  FIELDS(CreationLotusFubenConfig)
};

}  // namespace

void RegisterCreationLotusTables(ModuleRegistry& registry) {
  RegisterGlobals<CreationLotusFile>(registry, ServerModule(server_path::kCreationLotusConfig),
                                     [](const std::string&, CreationLotusFile&& f) {
                                       CreationLotusConfig =
                                           std::make_shared<const CreationLotusTable>(std::move(f.CreationLotusConfig));
                                     });
  RegisterGlobals<CreationLotusFubenFile>(registry, ServerModule(server_path::kCreationLotusFubenConfig),
                                          [](const std::string&, CreationLotusFubenFile&& f) {
                                            CreationLotusFubenConfig = std::make_shared<const CreationLotusFubenTable>(
                                                std::move(f.CreationLotusFubenConfig));
                                          });
}
