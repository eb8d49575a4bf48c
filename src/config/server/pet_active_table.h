#pragma once
// The fighting pet's three stages (pet/PetActiveCfg): what each stage costs to activate, its
// name, the attributes it grants and its look. One global list, loaded at start; no client
// feature reads it yet.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kPetActiveCfg = "pet/PetActiveCfg";
}  // namespace server_path

struct PetActiveStage {
  int32_t needYB = 0;  // yuanbao that activates the stage (0 for the first)
  std::string name;    // the stage's level in brackets, then the title
  AttrList property;
  std::vector<int32_t> appearance;  // five numbers of the look
  FIELDS(needYB, name, property, appearance)
};
using PetActiveTable = std::vector<PetActiveStage>;  // in stage order

// The loaded global; null until its module has loaded.
extern TableGlobal<PetActiveTable> PetActiveCfg;

void RegisterPetActiveTable(ModuleRegistry& registry);
