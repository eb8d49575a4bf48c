/*
 * Loads one config file into two globals, one of which needs extra reads of the same text. The
 * first read fills the declared fields, among them two lists of member names; ResolveGroupTables
 * then goes back to the text for the tables held under those names. The globals are assigned once
 * all of this has succeeded, so a failed load leaves their earlier values in place.
 */
#include "config/server/equip_pos_strong_table.h"

#include <memory>
#include <set>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/named_members.h"

// The globals the header declares.
TableGlobal<EquipPosStrongTable> EquipPosStrongConfig{ServerModule(server_path::kEquipPosStrongConfig)};
// Shares its module path with the global above, since one load assigns both.
TableGlobal<EquipSlotStrongTable> EquipSlotStrongCfg{ServerModule(server_path::kEquipPosStrongConfig)};

namespace {

struct EquipPosStrongFile {
  EquipPosStrongTable EquipPosStrongConfig;
  EquipSlotStrongTable EquipSlotStrongCfg;
  FIELDS(EquipPosStrongConfig, EquipSlotStrongCfg)
};

// The groups' cost and attribute tables, from the members indexToCon and indexToAttr name.
bool ResolveGroupTables(const simdjson::padded_string& json, EquipPosStrongTable& t, std::string& error) {
  // The sets collapse repeated names, so groups naming the same member draw on one parsed table;
  // the vectors keep the group order for ByIndex below.
  std::set<std::string> con(t.indexToCon.begin(), t.indexToCon.end());
  std::set<std::string> attr(t.indexToAttr.begin(), t.indexToAttr.end());
  std::map<std::string, RefineCostTable> costs;
  std::map<std::string, RefineAttrTable> attrs;
  if (!named_members::Read(json, "EquipPosStrongConfig", con, costs, error)) return false;
  if (!named_members::Read(json, "EquipPosStrongConfig", attr, attrs, error)) return false;
  t.group_costs = named_members::ByIndex(t.indexToCon, costs, t.missing_members);
  t.group_attrs = named_members::ByIndex(t.indexToAttr, attrs, t.missing_members);
  return true;
}

}  // namespace

void RegisterEquipPosStrongTable(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kEquipPosStrongConfig),
                    [](const ModuleSource& src, std::string& error) -> ModuleValue {
                      simdjson::padded_string json;
                      if (!table_reader::LoadFile(src.file, json, error)) return {};
                      EquipPosStrongFile f;
                      // The order matters: ReadText fills indexToCon and indexToAttr, which
                      // ResolveGroupTables needs, and || skips the second step when the first
                      // fails.
                      if (!table_reader::ReadText(json, f, error) ||
                          !ResolveGroupTables(json, f.EquipPosStrongConfig, error)) {
                        error = src.file + ": " + error;
                        return {};
                      }
                      EquipPosStrongConfig = std::make_shared<const EquipPosStrongTable>(std::move(f.EquipPosStrongConfig));
                      EquipSlotStrongCfg = std::make_shared<const EquipSlotStrongTable>(std::move(f.EquipSlotStrongCfg));
                      return ModuleValue::LoadedMark();
                    });
}
