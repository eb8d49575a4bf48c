#pragma once
// The two library hunts' tables (modules activity/LingLongTreasureConfig and
// activity/LingLongTreasureSecConfig, globals of the same names), one row form for both: the
// hunt's record `xunbaoAct` (the key item, the three draw buttons' key counts and gold prices,
// the server-wide cap, the cumulative awards and the prize library: `treasureLib` in the first
// table, `Libs` of libraries in the second) and the recycle rows `recoveryYb`.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kLingLongTreasureConfig = "activity/LingLongTreasureConfig";
inline constexpr std::string_view kLingLongTreasureSecConfig = "activity/LingLongTreasureSecConfig";
}  // namespace server_path

// A draw button's key count (`needConsume1`) or gold price (`needConsume2`).
struct LingLongConsumeRow {
  int32_t count = 0;
  FIELDS(count)
};

// A cumulative award: reached at `count` of the player's own draws.
struct LingLongAwardRow {
  int32_t count = 0;
  AwardList awards;
  FIELDS(count, awards)
};

// A prize: the item an item slot draws (`jobSelectId` by profession from 1 replaces `id` for that
// profession), its server-wide stock `maxCount` and its display order `sort`.
struct LingLongPrizeRow {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 1;
  std::optional<int32_t> bind;
  std::optional<int32_t> effect;
  std::optional<std::vector<int32_t>> jobSelectId;
  int32_t maxCount = 0;
  int32_t sort = 0;
  FIELDS(type, id, count, bind, effect, jobSelectId, maxCount, sort)
};

using LingLongPrizeLib = std::vector<std::vector<LingLongPrizeRow>>;

struct LingLongLib {
  LingLongPrizeLib treasureLib;
  FIELDS(treasureLib)
};

struct LingLongXunbaoAct {
  int32_t Itemid = 0;
  std::vector<LingLongConsumeRow> needConsume1;
  std::vector<LingLongConsumeRow> needConsume2;
  // Absent: the open hunt counts as full.
  std::optional<int32_t> serverMaxCount;
  std::vector<LingLongAwardRow> xunbaoAward;
  LingLongPrizeLib treasureLib;
  std::vector<LingLongLib> Libs;
  FIELDS(Itemid, needConsume1, needConsume2, serverMaxCount, xunbaoAward, treasureLib, Libs)
};

// A recycle row: the item row `needItem` taken and the gold `yb` paid.
struct LingLongRecycleRow {
  AwardEntry needItem;
  int32_t yb = 0;
  FIELDS(needItem, yb)
};

struct LingLongTreasureTable {
  LingLongXunbaoAct xunbaoAct;
  std::vector<LingLongRecycleRow> recoveryYb;
  FIELDS(xunbaoAct, recoveryYb)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<LingLongTreasureTable> LingLongTreasureConfig;
extern TableGlobal<LingLongTreasureTable> LingLongTreasureSecConfig;

void RegisterLingLongTreasureTables(ModuleRegistry& registry);
