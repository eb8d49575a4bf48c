/*
 * Fills the pet stage global when its module loads, by way of a wrapper struct whose one member is
 * the whole stage list.
 */
#include "config/server/pet_active_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<PetActiveTable> PetActiveCfg{ServerModule(server_path::kPetActiveCfg)};

namespace {

struct PetActiveFile {
  PetActiveTable PetActiveCfg;
  FIELDS(PetActiveCfg)
};

}  // namespace

// The callback owns the parsed wrapper, so the list is moved, not copied, into the const object
// the global shares.
void RegisterPetActiveTable(ModuleRegistry& registry) {
  RegisterGlobals<PetActiveFile>(registry, ServerModule(server_path::kPetActiveCfg),
                                 [](const std::string&, PetActiveFile&& f) {
                                   PetActiveCfg = std::make_shared<const PetActiveTable>(std::move(f.PetActiveCfg));
                                 });
}
