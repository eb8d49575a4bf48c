#pragma once
// The dragon-soul tower (module DragonSoul/DragonSoulTowerConfig): five floors, each its own
// dungeon and scene, with tickets, a monster wave and a boss, a time limit, experience and a
// pass reward that can be doubled for gold, and a cooldown. The client reads the double price.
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
inline constexpr std::string_view kDragonSoulTowerConfig = "DragonSoul/DragonSoulTowerConfig";
}

struct TowerTile {
  int32_t posX = 0;
  int32_t posY = 0;
  FIELDS(posX, posY)
};
struct DragonTowerSpawn {
  int32_t monsterId = 0;
  int32_t posX1 = 0;
  int32_t posY1 = 0;
  int32_t posX2 = 0;
  int32_t posY2 = 0;
  int32_t count = 0;
  int32_t nLiveTime = 0;
  std::vector<int32_t> attr;  // a first value, then three identical pairs
  FIELDS(monsterId, posX1, posY1, posX2, posY2, count, nLiveTime, attr)
};
struct DragonTowerFloor {
  std::vector<std::vector<DragonTowerSpawn>> monsters;  // waves in spawn order
  ConsumeList consumes;
  int32_t CDTime = 0;
  int32_t nLimitTime = 0;
  int32_t nAddExp = 0;
  int32_t bBossFloor = 0;
  AwardList passAward;
  int32_t doubleNeedYb = 0;  // gold for doubling the pass reward
  int32_t combat = 0;
  FIELDS(monsters, consumes, CDTime, nLimitTime, nAddExp, bBossFloor, passAward, doubleNeedYb, combat)
};
struct DragonSoulTowerTable {
  int32_t needLv = 0;
  std::vector<std::vector<int32_t>> needLvEach;  // per floor
  std::vector<int32_t> fbId;
  std::vector<int32_t> sceneId;
  std::vector<TowerTile> enterPos;
  int32_t questId = 0;
  int32_t exitSceneId = 0;
  TowerTile exitPos;
  std::vector<DragonTowerFloor> FloorConfig;
  FIELDS(needLv, needLvEach, fbId, sceneId, enterPos, questId, exitSceneId, exitPos, FloorConfig)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<DragonSoulTowerTable> DragonSoulTowerConfig;

// The gold that doubling the pass reward of `floor` (from 1) costs, as the confirmation quotes
// it: that floor's own price (the first floor's for a floor without a row); 0 without rows.
int32_t DragonTowerDoublePrice(const DragonSoulTowerTable& t, int32_t floor);

void RegisterDragonTowerTable(ModuleRegistry& registry);
