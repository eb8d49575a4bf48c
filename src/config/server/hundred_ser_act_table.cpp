/*
 * Loads the hundred-server activity's table, and publishes it only when CheckHundredSerActTable
 * finds nothing wrong. Readers can use the global directly or call HundredSerActTableNow, which
 * has the registry load the module on demand. Both give null when there is no accepted table.
 */
#include "config/server/hundred_ser_act_table.h"

#include <set>
#include <utility>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

TableGlobal<HundredSerActTable> HundredSerActConfig{ServerModule(server_path::kHundredSerActConfig)};

namespace {

struct HundredSerActFile {
  HundredSerActTable HundredSerActConfig;
  FIELDS(HundredSerActConfig)
};

}  // namespace

// Returns the reason for the first broken rule, so later problems show up only once the earlier
// ones are cured.
std::optional<std::string> CheckHundredSerActTable(const HundredSerActTable& t) {
  if (t.consumeRank.rankAward.size() != HundredSerActTable::kRankPlaces)
    return "consumeRank.rankAward holds " + std::to_string(t.consumeRank.rankAward.size()) + " places, not 10";
  std::set<int32_t> seen;
  for (int32_t id : t.TypeIds()) {
    if (id == 0) return std::string("a sub-activity type id is 0");
    // insert reports false for an id already in the set, so ids 7, 8, 7 are refused at the third.
    if (!seen.insert(id).second) return "the sub-activity type id " + std::to_string(id) + " is used twice";
  }
  // Zero ids have been refused by now, so a lotteryType of 0 can never match here.
  if (seen.count(t.lotteryType)) return "lotteryType " + std::to_string(t.lotteryType) + " is a sub-activity type id";
  return std::nullopt;
}

std::shared_ptr<const HundredSerActTable> HundredSerActTableNow() {
  if (auto t = HundredSerActConfig.shared()) return t;
  const std::string path = ServerModule(server_path::kHundredSerActConfig);
  // Require runs only for a module the registry has and has not loaded yet.
  if (ModuleRegistry* r = ModuleRegistry::Instance; r && r->HasModule(path) && !r->IsLoaded(path)) r->Require(path);
  return HundredSerActConfig.shared();
}

void RegisterHundredSerActTable(ModuleRegistry& registry) {
  // An exact loader: the festival folder's generic loader does not read this module.
  RegisterGlobals<HundredSerActFile>(registry, ServerModule(server_path::kHundredSerActConfig),
                                     [](const std::string& path, HundredSerActFile&& f) {
                                       if (auto bad = CheckHundredSerActTable(f.HundredSerActConfig)) {
                                         ErrorLog("table ", path, " refused: ", *bad);
                                         // Leaving here keeps the global as it was, so a refused
                                         // table never reaches a reader.
                                         return;
                                       }
                                       HundredSerActConfig =
                                           std::make_shared<const HundredSerActTable>(std::move(f.HundredSerActConfig));
                                     });
}
