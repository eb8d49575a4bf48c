#pragma once
// The elimination tournament's tables:
//   Cross/Cross1V1EliminateConfig  the rounds, the daily match window, the wait for the opponent
//                                  and the round rewards by matches won
//   Cross/WuDaoHuiShopConfig       the tournament's score shop, rows in shop order
// A file that breaks an invariant the windows rely on is refused whole with an error naming it:
// `maxRound` 1 to 6 (the bracket is drawn for at most 64), `AwardList` with `maxRound` + 1
// entries, `openTime` before `closeTime`, shop `index` keys distinct.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCross1V1EliminateConfig = "Cross/Cross1V1EliminateConfig";
inline constexpr std::string_view kWuDaoHuiShopConfig = "Cross/WuDaoHuiShopConfig";
}  // namespace server_path

struct Cross1V1EliminateTable {
  int32_t maxRound = 0;
  std::vector<int32_t> openTime;   // {hour, minute}: the daily match window opens ...
  std::vector<int32_t> closeTime;  // ... and closes (that minute is outside)
  int32_t readyTime = 0;            // minutes a matched player waits for the opponent
  // By matches won, entry 0 first: entry maxRound is the champion's, 0 the first-round losers'.
  std::vector<::AwardList> AwardList;
  FIELDS(maxRound, openTime, closeTime, readyTime, AwardList)
};

// One shop row: `daily` 1 a daily limit, -1 a limit for good (the row goes once bought out),
// another value a limit of the other kind; `limitCnt` 0 no limit. The first award is the goods,
// the first consume the unit price.
struct WuDaoHuiShopRow {
  int32_t index = 0;
  int32_t daily = 0;
  int32_t limitCnt = 0;
  AwardList awards;
  std::vector<ConsumeEntry> consume;
  FIELDS(index, daily, limitCnt, awards, consume)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<Cross1V1EliminateTable> Cross1V1EliminateConfig;
extern TableGlobal<std::vector<WuDaoHuiShopRow>> WuDaoHuiShopConfig;

// "" when the table keeps the invariants, else what it breaks.
std::string CheckCross1V1EliminateTable(const Cross1V1EliminateTable& t);
std::string CheckWuDaoHuiShopRows(const std::vector<WuDaoHuiShopRow>& rows);

void RegisterMartialConventionTables(ModuleRegistry& registry);
