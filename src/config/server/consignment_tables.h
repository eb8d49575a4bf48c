#pragma once
// The auction house's tables (modules Consign/ConsignmentConfig and Consign/ConsignmentType,
// ours). ConsignmentConfig: the equipment positions and tiers that the markets filter by and the
// watch setting ticks (one bit per position row, so at most 16 rows), and how close to the end of
// a market list a touch must come for the next page. ConsignmentType: the item kinds' search
// groups (each group's name, its value and the item types it holds) and the level, circle and
// profession filters ({name, value}, value 0 = any). Both are null until their module loads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kConsignmentConfig = "Consign/ConsignmentConfig";
inline constexpr std::string_view kConsignmentType = "Consign/ConsignmentType";
}  // namespace server_path

struct ConsignEquipPosRow {
  int32_t index = 0;  // the equipment position a market query sends as equip_type
  std::string name;
  FIELDS(index, name)
};
struct ConsignZhuanRow {
  std::string name;
  int32_t zhuan = 0;  // the tier a market query sends as grade (above 0)
  FIELDS(name, zhuan)
};
struct ConsignmentConfigTable {
  std::vector<ConsignEquipPosRow> EquipPosType;
  std::vector<ConsignZhuanRow> ZhuanList;
  int32_t pageCount = 0;
  FIELDS(EquipPosType, ZhuanList, pageCount)
};

struct ConsignmentGroup {
  std::string name;
  std::vector<int> types;
  int32_t value = 0;
  FIELDS(name, types, value)
};
struct ConsignmentFilterRow {
  std::string name;
  int32_t value = 0;
  FIELDS(name, value)
};
struct ConsignmentTypeTable {
  std::vector<ConsignmentGroup> typeList;
  std::vector<ConsignmentFilterRow> levels;
  std::vector<ConsignmentFilterRow> circles;
  std::vector<ConsignmentFilterRow> jobs;
  FIELDS(typeList, levels, circles, jobs)
};

// The watch setting packs one bit per position row.
inline constexpr size_t kMaxConsignEquipPosRows = 16;

extern TableGlobal<ConsignmentConfigTable> ConsignmentConfig;
extern TableGlobal<ConsignmentTypeTable> ConsignmentType;

void RegisterConsignmentTables(ModuleRegistry& registry);
