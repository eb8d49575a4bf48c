#pragma once
// The workshop's compose-count tables (Equip/EquipComposeCountConfig: seven globals): equipment
// compose suits by profession, advance suits by profession and sex (two lines), material,
// soul-vessel and gem compose suits, and the reincarnation compose and advance suits. The
// workshop model counts the bag against their recipes; nothing here keeps state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/compose_tables.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipComposeCountConfig = "Equip/EquipComposeCountConfig";
}  // namespace server_path

// A consume entry of a counted recipe: an item (type 0) or a resource kind with id 0. An entry
// without `id` is skipped by the counts; one without `count` (or 0) sets no limit.
struct WorkshopComposeEntry {
  int32_t type = 0;
  std::optional<int32_t> id;
  std::optional<int32_t> count;
  std::optional<int32_t> bind;
  FIELDS(type, id, count, bind)
};
using WorkshopComposeEntryList = std::vector<WorkshopComposeEntry>;

// Ghost equipment of one suit and quality; a requirement without either counts nothing.
struct WorkshopGhostRequirement {
  std::optional<int32_t> suitIdx;
  std::optional<int32_t> quality;
  int32_t count = 0;
  std::optional<int32_t> id;
  std::optional<int32_t> bind;
  FIELDS(suitIdx, quality, count, id, bind)
};

struct WorkshopComposeRecipe {
  std::optional<int32_t> job;                 // the profession it is for; absent: every one
  std::optional<std::vector<int32_t>> itemLvl;  // {lowest key, highest key, need}, key circle × 1000 + level
  std::optional<std::vector<int32_t>> equipIdList;  // any of these items, needEquipCount of them
  std::optional<int32_t> needEquipCount;
  std::optional<WorkshopGhostRequirement> godDemConsumes;
  std::optional<WorkshopComposeEntryList> consume;  // all needed; absent: never covered
  std::optional<int32_t> remind;                    // 0: the whole suit never shows a red dot
  std::optional<int32_t> isDouble;
  ComposeEntryList awards;                          // the first is the product
  FIELDS(job, itemLvl, equipIdList, needEquipCount, godDemConsumes, consume, remind, isDouble, awards)
};

struct WorkshopComposeSuit {
  std::string titleName;
  std::vector<WorkshopComposeRecipe> items;
  FIELDS(titleName, items)
};
using WorkshopComposeSuits = std::vector<WorkshopComposeSuit>;

// EquipCompositeNew: one row per profession (from 1); the `items` of the first entry of a row's
// `items` are that profession's equipment compose suits.
struct EquipComposeSuitGroup {
  WorkshopComposeSuits items;
  FIELDS(items)
};
struct EquipCompositeProfRow {
  std::vector<EquipComposeSuitGroup> items;
  FIELDS(items)
};

// Profession (from 1), then sex + 1: the advance suits of that profession and sex.
using EquipAdvanceTable = std::vector<std::vector<WorkshopComposeSuits>>;

// A reincarnation cost: entry 1 of a cost set is the item cost, entry 2 the equipment cost.
struct ReincarnCostEntry {
  int32_t id = 0;
  int32_t type = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  FIELDS(id, type, count, bind)
};
using ReincarnCostSet = std::vector<ReincarnCostEntry>;
// A position's cost sets by sex + 1: with isSex false only the first is read.
using ReincarnCostSets = std::vector<ReincarnCostSet>;

// A position of a compose suit: its cost sets and the bag equipment it consumes (a circle and an
// item config type).
struct ReincarnComposePos {
  ReincarnCostSets consumes;
  bool isSex = false;
  int32_t needEquipCircle = 0;
  int32_t needEquipType = 0;
  FIELDS(consumes, isSex, needEquipCircle, needEquipType)
};
// A position of an advance suit: cost sets by profession.
struct ReincarnAdvancePos {
  std::map<int32_t, ReincarnCostSets> consumes;
  bool isSex = false;
  FIELDS(consumes, isSex)
};
template <class Pos>
struct ReincarnSuit {
  int32_t operatorType = 0;  // ReincarnationEquipOperatorType: 1 compose, any other advance
  std::vector<Pos> items;
  FIELDS(operatorType, items)
};

struct ReincarnationEquipTable {
  std::vector<ReincarnSuit<ReincarnComposePos>> Composite;
  std::vector<ReincarnSuit<ReincarnAdvancePos>> Advanced;
  std::vector<int32_t> NoCanComposeID;  // items that never count as compose material
  int32_t EquipMinCircle = 0;           // the least circle bag equipment needs to count
  FIELDS(Composite, Advanced, NoCanComposeID, EquipMinCircle)
};

// A reincarnation suit of either list, as the workshop model's suit list holds it: the suit's
// operator type and its positions of the one kind it has.
struct ReincarnSuitRef {
  int32_t operatorType = 0;
  const std::vector<ReincarnComposePos>* compose = nullptr;  // set for a row of Composite
  const std::vector<ReincarnAdvancePos>* advance = nullptr;  // set for a row of Advanced
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<std::vector<EquipCompositeProfRow>> EquipCompositeNew;
extern TableGlobal<EquipAdvanceTable> EquipAdvanceClg;
extern TableGlobal<EquipAdvanceTable> EquipAdvanceShengClg;
extern TableGlobal<WorkshopComposeSuits> MaterialsCompositeCfg;
extern TableGlobal<WorkshopComposeSuits> SoulVesselCompositeCfg;
extern TableGlobal<WorkshopComposeSuits> DiamondCompoundCfg;
extern TableGlobal<ReincarnationEquipTable> ReincarnationEquipConfig;

void RegisterWorkshopComposeTables(ModuleRegistry& registry);
