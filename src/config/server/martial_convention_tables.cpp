/*
 * Loads the tournament's rules and its shop, with a check between parsing and publishing. A shared
 * loader template reads the file, runs the table's check and calls the define step when no fault
 * is named. The checks are plain functions that return a message, with an empty one meaning the
 * table is accepted, so they can also be called apart from loading.
 */
#include "config/server/martial_convention_tables.h"

#include <unordered_set>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<Cross1V1EliminateTable> Cross1V1EliminateConfig{ServerModule(server_path::kCross1V1EliminateConfig)};
TableGlobal<std::vector<WuDaoHuiShopRow>> WuDaoHuiShopConfig{ServerModule(server_path::kWuDaoHuiShopConfig)};

namespace {
struct Cross1V1EliminateFile {
  Cross1V1EliminateTable Cross1V1EliminateConfig;
  FIELDS(Cross1V1EliminateConfig)
};
struct WuDaoHuiShopFile {
  std::vector<WuDaoHuiShopRow> WuDaoHuiShopConfig;
  FIELDS(WuDaoHuiShopConfig)
};

// Reads the file as a T, refuses it when `check` names a fault, else hands it to `define`.
template <class T, class Check, class Define>
ModuleRegistry::Loader CheckedGlobalsLoader(Check check, Define define) {
  // Captures by value, because the returned loader outlives this call and its parameters.
  return [check, define](const ModuleSource& src, std::string& error) -> ModuleValue {
    T value{};
    if (!table_reader::ReadFile(src.file, value, error)) return {};
    // Runs before define, so a refused file leaves the global as it was; the error carries the
    // file name and the fault.
    if (std::string fault = check(value); !fault.empty()) {
      error = src.file + ": " + fault;
      return {};
    }
    define(std::move(value));
    return ModuleValue::LoadedMark();
  };
}
}  // namespace

std::string CheckCross1V1EliminateTable(const Cross1V1EliminateTable& t) {
  // This test goes first so that the size comparison below converts a positive number to size_t.
  if (t.maxRound < 1 || t.maxRound > 6) return "maxRound " + std::to_string(t.maxRound) + " is outside 1 to 6";
  // One entry for each possible number of wins, 0 included: maxRound 6 needs 7 entries.
  if (t.AwardList.size() != static_cast<size_t>(t.maxRound) + 1)
    return "AwardList has " + std::to_string(t.AwardList.size()) + " entries, not maxRound + 1";
  // Guards the index reads in the next comparison.
  if (t.openTime.size() != 2 || t.closeTime.size() != 2) return "openTime and closeTime must be {hour, minute}";
  // Compares minutes since midnight: {20, 0} gives 1200 and {21, 30} gives 1290, which passes.
  // Equal times are refused, as is a window running past midnight.
  if (t.openTime[0] * 60 + t.openTime[1] >= t.closeTime[0] * 60 + t.closeTime[1]) return "openTime is not before closeTime";
  return "";
}

// insert reports false for an index already seen, so the first repeat ends the check. An empty
// shop passes.
std::string CheckWuDaoHuiShopRows(const std::vector<WuDaoHuiShopRow>& rows) {
  std::unordered_set<int32_t> seen;
  for (const WuDaoHuiShopRow& r : rows)
    if (!seen.insert(r.index).second) return "shop index " + std::to_string(r.index) + " is given twice";
  return "";
}

void RegisterMartialConventionTables(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kCross1V1EliminateConfig),
                    CheckedGlobalsLoader<Cross1V1EliminateFile>(
                        [](const Cross1V1EliminateFile& f) { return CheckCross1V1EliminateTable(f.Cross1V1EliminateConfig); },
                        [](Cross1V1EliminateFile&& f) {
                          Cross1V1EliminateConfig = std::make_shared<const Cross1V1EliminateTable>(std::move(f.Cross1V1EliminateConfig));
                        }));
  registry.Register(ServerModule(server_path::kWuDaoHuiShopConfig),
                    CheckedGlobalsLoader<WuDaoHuiShopFile>(
                        [](const WuDaoHuiShopFile& f) { return CheckWuDaoHuiShopRows(f.WuDaoHuiShopConfig); },
                        [](WuDaoHuiShopFile&& f) {
                          WuDaoHuiShopConfig = std::make_shared<const std::vector<WuDaoHuiShopRow>>(std::move(f.WuDaoHuiShopConfig));
                        }));
}
