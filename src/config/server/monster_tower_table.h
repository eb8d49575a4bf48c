#pragma once
// The demon-sealing tower (module FuBen/MonsterTowerCfg): the item of the ordinary dice, the cost
// shown for a throw, the top floor and the quick shop's rows of dice, in table order. The server
// runs the tower; the client's tower panel reads these to show costs and sell dice.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kMonsterTowerCfg = "FuBen/MonsterTowerCfg";
}

struct MonsterTowerStoreRow {
  int32_t id = 0;       // the shop row bought
  int32_t item_id = 0;  // the item it sells
  int32_t num = 0;      // how many one purchase buys
  int32_t is_bind = 0;
  int32_t price = 0;
  FIELDS(id, item_id, num, is_bind, price)
};

struct MonsterTowerTable {
  int32_t normalDiceNeedItem = 0;  // the item an ordinary throw uses
  int32_t diceConsumeCount = 0;    // the cost shown for a throw
  int32_t monsterTowerMaxFloor = 0;
  std::vector<MonsterTowerStoreRow> Store;
  FIELDS(normalDiceNeedItem, diceConsumeCount, monsterTowerMaxFloor, Store)
};

// The loaded global; null until the module has loaded (and for a build without it).
extern TableGlobal<MonsterTowerTable> MonsterTowerCfg;

void RegisterMonsterTowerTable(ModuleRegistry& registry);
