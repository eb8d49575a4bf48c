#pragma once
// Growth lines of the hero and the pets (server folder ActorEvent): the hero's upgrade line,
// the hero's exercise levels, and the pets for sale with their strengthening. Each module
// defines its global at start; they stay for the run.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kHeroEventCfg = "ActorEvent/HeroEventCfg";  // defines HeroListConfig
inline constexpr std::string_view kHeroExerciseCfg = "ActorEvent/HeroExerciseCfg";
inline constexpr std::string_view kPetEventCfg = "ActorEvent/PetEventCfg";  // defines PetCofig
}  // namespace server_path

// One step of the hero's upgrade line.
struct HeroUpgradeRow {
  int32_t currid = 0;  // the hero's form at this step
  int32_t nextid = 0;  // the form after the upgrade; 0 in the last row
  int32_t ai = 0;      // behaviour id of the form
  int32_t value = 0;   // what the upgrade from this step takes
  FIELDS(currid, nextid, ai, value)
};
struct HeroListTable {
  int32_t maxlev = 0;   // number of upgrade rows
  int32_t actorLV = 0;  // role level the hero asks for
  int32_t mergeid = 0;
  std::vector<HeroUpgradeRow> upgradecfg;  // in order of currid
  FIELDS(maxlev, actorLV, mergeid, upgradecfg)
};

struct HeroExerciseRow {
  int32_t leve = 0;  // the level (spelt as exported)
  int32_t mana = 0;  // what the level takes
  AttrList Attrs;
  FIELDS(leve, mana, Attrs)
};
struct HeroExerciseTable {
  int32_t maxlev = 0;  // the highest exercise level
  std::vector<HeroExerciseRow> upgradecfg;  // row n is level n
  FIELDS(maxlev, upgradecfg)
};

// A pet for sale. Its price is one consume entry, not a list.
struct PetBuyRow {
  int32_t id = 0;
  int32_t petId = 0;
  int32_t modelId = 0;
  int32_t petAi = 0;
  int32_t coinMaxNum = 0;
  ConsumeEntry consume;
  int32_t vipLevel = 0;  // VIP level the purchase asks for
  int32_t SuperpositionDay = 0;
  AttrList attrCalc;
  FIELDS(id, petId, modelId, petAi, coinMaxNum, consume, vipLevel, SuperpositionDay, attrCalc)
};
// The purchase table is mixed: two named fields beside the list of pets. `list` holds exactly
// the rows of the list part; the named fields are no rows.
struct BuyPetTable {
  int32_t giftLevel = 0;
  int32_t openLevel = 0;
  std::vector<PetBuyRow> list;
  FIELDS(giftLevel, openLevel)
};
struct PetMultipleRow {
  int32_t multiple = 0;
  FIELDS(multiple)
};
struct PetStrengthenConfig {
  std::vector<int32_t> PetId;     // the pets it applies to
  int32_t times = 0;
  std::vector<int32_t> attrType;  // the attribute kinds it concerns
  std::vector<PetMultipleRow> multipleConfig;
  FIELDS(PetId, times, attrType, multipleConfig)
};
struct PetCofigTable {
  BuyPetTable buyPet;
  PetStrengthenConfig StrengthenAttr;
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<HeroListTable> HeroListConfig;
extern TableGlobal<HeroExerciseTable> HeroExerciseCfg;
extern TableGlobal<PetCofigTable> PetCofig;  // spelt as the server names it

// The upgrade step of a hero form; null for a form outside the line.
const HeroUpgradeRow* HeroUpgradeOf(int32_t currid);
// The row of an exercise level (1..maxlev); null for level 0, past the last row, or before load.
const HeroExerciseRow* HeroExerciseLevel(int32_t leve);
// Pet row `id` of the purchase list (from 1); null when there is none.
const PetBuyRow* PetForSale(int32_t id);

void RegisterHeroPetTables(ModuleRegistry& registry);
