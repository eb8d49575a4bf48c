#pragma once
// The treasure maps (module TreasureMap/TreasureMapCfg): how many maps the role may dig a day,
// the extra digs each VIP level adds, the chest monsters of the secret-treasure dungeon and its
// dungeons by opening map.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kTreasureMapCfg = "TreasureMap/TreasureMapCfg";
}

// The keys a secret-treasure dungeon's chests cost: the key item, the count by chest number.
struct TreasureKeyConsume {
  int32_t id = 0;
  std::vector<int32_t> count;
  FIELDS(id, count)
};
// One chest of a treasure library; cangbaoisdisplay marks a chest whose item stays hidden.
struct TreasureLibItem {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  std::optional<int32_t> cangbaoisdisplay;
  FIELDS(type, id, count, bind, cangbaoisdisplay)
};
struct TreasureLib {
  std::vector<TreasureLibItem> item;
  FIELDS(item)
};
// A secret-treasure dungeon, by the treasure map item that opens it.
struct TreasureFubenRow {
  TreasureKeyConsume keyConsume;
  std::vector<TreasureLib> treasureLib;
  int32_t fubenId = 0;
  FIELDS(keyConsume, treasureLib, fubenId)
};
// A dig's dungeon, by the treasure map item that opens it.
struct TreasureNormalFubenRow {
  int32_t fubenId = 0;
  FIELDS(fubenId)
};
struct TreasureCallBossInfo {
  int32_t BossId = 0;
  FIELDS(BossId)
};
// A boss a dig may call up: its first BossInfo entry is the boss.
struct TreasureCallBossRow {
  std::vector<TreasureCallBossInfo> BossInfo;
  FIELDS(BossInfo)
};
struct TreasureMapTable {
  int32_t treasureHuntTimes = 0;         // digs a day
  std::vector<int32_t> vipAddHuntTimes;  // position = VIP level: extra digs
  std::vector<int32_t> boxMonsterId;     // the secret-treasure chests
  KeyedRows<int32_t, TreasureFubenRow> TreasureFuben;
  KeyedRows<int32_t, TreasureNormalFubenRow> NormalFuben;
  KeyedRows<int32_t, TreasureCallBossRow> CallBoss;
  FIELDS(treasureHuntTimes, vipAddHuntTimes, boxMonsterId, TreasureFuben, NormalFuben, CallBoss)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<TreasureMapTable> TreasureMapCfg;

// Digs a day at a VIP level: the base count, plus the level's extra (none at level 0 or past
// the list).
int32_t TreasureMapTotalTimes(const TreasureMapTable& t, int32_t vip);

void RegisterTreasureMapTable(ModuleRegistry& registry);
