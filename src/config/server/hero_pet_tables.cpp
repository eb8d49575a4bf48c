/*
 * Fills three globals, for the hero's upgrade line, the hero's exercise levels and the pets, and
 * answers lookups in them. RegisterHeroPetTables must run first, since it ties each module path to
 * the function that builds its table. The two hero tables are read by field lists and then
 * checked, while the pet module has its own reader. The lookups return pointers into the published
 * tables, or null while a global is empty.
 */
#include "config/server/hero_pet_tables.h"

#include <utility>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/server/mixed_table.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<HeroListTable> HeroListConfig{ServerModule(server_path::kHeroEventCfg)};
TableGlobal<HeroExerciseTable> HeroExerciseCfg{ServerModule(server_path::kHeroExerciseCfg)};
TableGlobal<PetCofigTable> PetCofig{ServerModule(server_path::kPetEventCfg)};

namespace {

struct HeroListFile {
  HeroListTable HeroListConfig;
  FIELDS(HeroListConfig)
};
struct HeroExerciseFile {
  HeroExerciseTable HeroExerciseCfg;
  FIELDS(HeroExerciseCfg)
};

void DefineHeroList(const std::string& path, HeroListFile&& f) {
  HeroListTable& t = f.HeroListConfig;
  // A mismatch is only logged, and the table is published with all its rows.
  if (t.maxlev != static_cast<int32_t>(t.upgradecfg.size()))
    ErrorLog("[ServerConfig] ", path, ": maxlev ", t.maxlev, " but ", t.upgradecfg.size(), " upgrade rows");
  HeroListConfig = std::make_shared<const HeroListTable>(std::move(t));
}

void DefineHeroExercise(const std::string& path, HeroExerciseFile&& f) {
  HeroExerciseTable& t = f.HeroExerciseCfg;
  // Levels are found by position; a row out of place would give another level's cost.
  for (size_t i = 0; i < t.upgradecfg.size(); ++i) {
    // Row i must hold level i + 1. With levels 1, 2, 4 the check fails at i = 2, which expects 3,
    // and resize(2) keeps levels 1 and 2.
    if (t.upgradecfg[i].leve != static_cast<int32_t>(i + 1)) {
      ErrorLog("[ServerConfig] ", path, ": row ", i + 1, " is level ", t.upgradecfg[i].leve,
               "; the levels from there on are dropped");
      t.upgradecfg.resize(i);
      break;
    }
  }
  HeroExerciseCfg = std::make_shared<const HeroExerciseTable>(std::move(t));
}

// Written by hand because buyPet mixes named fields with list rows, which ReadMixed separates into
// t.buyPet and its list. Keys it does not know are skipped by returning true.
ModuleValue LoadPetCofig(const ModuleSource& src, std::string& error) {
  using namespace table_reader;
  PetCofigTable t;
  bool ok = ReadFileWith(src.file, error, [&t](od::value& root, Failure& f) {
    return ReadObjectFields(root, f, [&](std::string_view key, od::value& v) {
      if (key != "PetCofig") return true;
      return ReadObjectFields(v, f, [&](std::string_view part, od::value& pv) {
        if (part == "buyPet") return ReadMixed(pv, t.buyPet, t.buyPet.list, f);
        if (part == "StrengthenAttr") return Read(pv, t.StrengthenAttr, f);
        return true;
      });
    });
  });
  // A failed read leaves before the assignment, so a half-filled table is never published.
  if (!ok) return {};
  PetCofig = std::make_shared<const PetCofigTable>(std::move(t));
  return ModuleValue::LoadedMark();
}

}  // namespace

// Searches by the currid value, not by position, and the first match wins.
const HeroUpgradeRow* HeroUpgradeOf(int32_t currid) {
  if (!HeroListConfig) return nullptr;
  for (const HeroUpgradeRow& r : HeroListConfig->upgradecfg)
    if (r.currid == currid) return &r;
  return nullptr;
}

const HeroExerciseRow* HeroExerciseLevel(int32_t leve) {
  return HeroExerciseCfg ? Nth(HeroExerciseCfg->upgradecfg, leve) : nullptr;
}

// Here id is a position in the list; the row's own id field is not compared.
const PetBuyRow* PetForSale(int32_t id) { return PetCofig ? Nth(PetCofig->buyPet.list, id) : nullptr; }

void RegisterHeroPetTables(ModuleRegistry& registry) {
  RegisterGlobals<HeroListFile>(registry, ServerModule(server_path::kHeroEventCfg), DefineHeroList);
  RegisterGlobals<HeroExerciseFile>(registry, ServerModule(server_path::kHeroExerciseCfg), DefineHeroExercise);
  registry.Register(ServerModule(server_path::kPetEventCfg), LoadPetCofig);
}
