/*
 * Loads two refinement modules into globals and offers lookups by country, page, position and
 * level. The awakening module names some of its tables in lists, so its text is read once for the
 * lists and again for the tables they name. The other module keeps its tables in numbered members,
 * so a single read is enough and a switch picks the table.
 */
#include "config/server/equip_refine_tables.h"

#include <memory>
#include <set>
#include <utility>

#include "config/core/table_reader.h"
#include "config/server/named_members.h"

// The globals the header declares.
TableGlobal<TCEquipAwakenTable> TCEquipAwakenConfig{ServerModule(server_path::kTCEquipAwakenConfig)};
TableGlobal<EquipPosFuMoTable> EquipPosFuMoConfig{ServerModule(server_path::kEquipPosFuMoConfig)};

namespace {

struct AwakenFile {
  TCEquipAwakenTable TCEquipAwakenConfig;
  FIELDS(TCEquipAwakenConfig)
};
struct FuMoFile {
  EquipPosFuMoTable EquipPosFuMoConfig;
  FIELDS(EquipPosFuMoConfig)
};

bool ResolveCountryTables(const simdjson::padded_string& json, TCEquipAwakenTable& t, std::string& error) {
  // Costs and effects are read separately because their table types differ; the sets collapse
  // repeated names while the vectors keep the country order.
  std::set<std::string> con(t.indexToCon.begin(), t.indexToCon.end());
  std::set<std::string> eff(t.indexToEffect.begin(), t.indexToEffect.end());
  std::map<std::string, RefineCostTable> costs;
  std::map<std::string, AwakenBonusTable> effects;
  if (!named_members::Read(json, "TCEquipAwakenConfig", con, costs, error)) return false;
  if (!named_members::Read(json, "TCEquipAwakenConfig", eff, effects, error)) return false;
  // Both calls receive the same missing_members, so one list serves cost and effect names.
  t.country_costs = named_members::ByIndex(t.indexToCon, costs, t.missing_members);
  t.country_effects = named_members::ByIndex(t.indexToEffect, effects, t.missing_members);
  return true;
}

}  // namespace

// The result points into this table and is valid only while the table lives; a country outside 1
// to 4 gives null, which callers must check.
const RefineCostTable* TCEquipAwakenTable::AwakenConsumes(int32_t country) const {
  switch (country) {
    case 1: return &awakenConsumes1;
    case 2: return &awakenConsumes2;
    case 3: return &awakenConsumes3;
    case 4: return &awakenConsumes4;
    default: return nullptr;
  }
}

const RefineCostTable* EquipPosFuMoTable::Consumes(int32_t page) const {
  switch (page) {
    case 1: return &Consumes1;
    case 2: return &Consumes2;
    case 3: return &Consumes3;
    case 4: return &Consumes4;
    default: return nullptr;
  }
}

const RefineAttrTable* EquipPosFuMoTable::Attrs(int32_t page) const {
  switch (page) {
    case 1: return &AttrCfg1;
    case 2: return &AttrCfg2;
    case 3: return &AttrCfg3;
    case 4: return &AttrCfg4;
    default: return nullptr;
  }
}

// The scan doesn't stop at a match, so with duplicate keys the last row wins; 0 means that no row
// matched or that the row itself holds 0.
int32_t FuMoAddPer(const EquipPosFuMoTable& t, int32_t pos, int32_t level) {
  int32_t out = 0;
  const int32_t key = PackPosLevel(pos, level);
  for (const FuMoAddPerRow& r : t.ItemStaticAddPerCfg)
    if (r.key == key) out = r.addPer;
  return out;
}

void RegisterEquipRefineTables(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kTCEquipAwakenConfig),
                    [](const ModuleSource& src, std::string& error) -> ModuleValue {
                      simdjson::padded_string json;
                      if (!table_reader::LoadFile(src.file, json, error)) return {};
                      AwakenFile f;
                      // ReadText must come first, as it fills the name lists. If either step
                      // fails, the file name goes before the message and the global keeps its old
                      // value.
                      if (!table_reader::ReadText(json, f, error) ||
                          !ResolveCountryTables(json, f.TCEquipAwakenConfig, error)) {
                        error = src.file + ": " + error;
                        return {};
                      }
                      TCEquipAwakenConfig = std::make_shared<const TCEquipAwakenTable>(std::move(f.TCEquipAwakenConfig));
                      return ModuleValue::LoadedMark();
                    });
  RegisterGlobals<FuMoFile>(registry, ServerModule(server_path::kEquipPosFuMoConfig),
                            [](const std::string&, FuMoFile&& f) {
                              EquipPosFuMoConfig = std::make_shared<const EquipPosFuMoTable>(std::move(f.EquipPosFuMoConfig));
                            });
}
