#pragma once
// The equipment star table (Equip/EquipStarAttrConfig): every 5 stars over the worn equipment
// switch on one more attribute row; the star skills beside them have no client reader. And the
// GM growth equipment's attribute sets by day (Equip/GmTuLongEquipCfg), which no client code
// reads. The worn pieces and the score function come in as arguments.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/equip_piece.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipStarAttrConfig = "Equip/EquipStarAttrConfig";
inline constexpr std::string_view kGmTuLongEquipCfg = "Equip/GmTuLongEquipCfg";
}  // namespace server_path

struct StarAttrRow {
  int32_t star = 0;  // the total star count that switches the row on
  AttrList attr;
  FIELDS(star, attr)
};
struct StarSkillRow {
  int32_t skillId = 0;
  int32_t skillLevel = 0;
  int32_t totalStar = 0;
  int32_t baseAttrRate = 0;  // percent added to the base attributes of the positions
  std::vector<int32_t> posList;
  std::optional<AttrListF> attr;
  FIELDS(skillId, skillLevel, totalStar, baseAttrRate, posList, attr)
};
struct EquipStarAttrTable {
  std::vector<StarAttrRow> StarAttr;  // in rising `star` order
  std::vector<StarSkillRow> EquipBaseAddCfg;
  FIELDS(StarAttr, EquipBaseAddCfg)
};

struct GmTuLongDayRow {
  int32_t day = 0;
  AttrListF attr;
  FIELDS(day, attr)
};
struct GmTuLongEquipTable {
  std::vector<GmTuLongDayRow> equipAttr1;  // in rising `day` order
  FIELDS(equipAttr1)
};

inline constexpr int32_t kStarRowsPerCell = 8;

// The item types whose worn pieces carry stars, in the order the total walks them: base
// equipment, the three higher circle types, the four god-weapon types, the azure-dragon type and
// the special-ring type.
inline constexpr std::array<int32_t, 10> kEquipStarKinds = {
    ItemType::itBaseEquip,      ItemType::itNormalEquip1,   ItemType::itNormalEquip2,   ItemType::itNormalEquip3,
    ItemType::itShenBingEquip1, ItemType::itShenBingEquip2, ItemType::itShenBingEquip3, ItemType::itShenBingEquip4,
    ItemType::itQingLongItem,   ItemType::itTeJieItem,
};

// The total star count: the `star` of the pieces of the star kinds (others and nulls add nothing).
int64_t GetEquipStarByType(const PieceList& worn);

// The number of rows reached: rows whose `star` is not above the total.
int32_t StarRowsReached(const EquipStarAttrTable& t, int64_t total);

struct StarCellRow {
  const StarAttrRow* row = nullptr;
  bool reached = false;
  std::optional<bool> next_reached;  // none for the table's last row
};
// The window's cells: eight consecutive rows each (one cycle per cell).
std::vector<std::vector<StarCellRow>> StarCells(const EquipStarAttrTable& t, int64_t total);

struct AttrSum {
  int32_t type = 0;
  int64_t value = 0;
};
struct StarBonus {
  std::vector<AttrSum> attrs;  // by type, in first-seen order
  int32_t entries = 0;         // attribute entries of the reached rows
};
StarBonus StarTotalBonus(const EquipStarAttrTable& t, int64_t total);
// The sum over the reached rows of each row's score rounded down (score: the shared attribute
// scoring of a list).
int64_t StarCombatScore(const EquipStarAttrTable& t, int64_t total, const std::function<double(const AttrList&)>& score);

// The loaded globals; null until their module has loaded.
extern TableGlobal<EquipStarAttrTable> EquipStarAttrConfig;
extern TableGlobal<GmTuLongEquipTable> GmTuLongEquipCfg;

void RegisterEquipStarTables(ModuleRegistry& registry);
