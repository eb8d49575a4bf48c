#pragma once
// The boss heads of the card books (module AdvanceMonsterEquip/AdvanceMonsterEquipCfg): one row
// per boss, with the rewards its card gives to each profession.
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
inline constexpr std::string_view kAdvanceMonsterEquipCfg = "AdvanceMonsterEquip/AdvanceMonsterEquipCfg";
}

struct AdvanceMonsterEquipRow {
  int32_t id = 0;  // monster id
  std::string name;
  std::vector<std::vector<AwardEntry>> awards;  // position = profession
  FIELDS(id, name, awards)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<std::vector<AdvanceMonsterEquipRow>> AdvanceMonsterEquipCfg;

void RegisterAdvanceMonsterEquipTable(ModuleRegistry& registry);
