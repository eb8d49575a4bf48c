#pragma once
// The creation lotus, a growth track in stages and levels with a battle ranking (module
// CreationLotus/CreationLotusConfig), and its dungeon (module CreationLotus/CreationLotusFubenConfig).
// The server applies both; the client carries them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/all_round_tower_table.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCreationLotusConfig = "CreationLotus/CreationLotusConfig";
inline constexpr std::string_view kCreationLotusFubenConfig = "CreationLotus/CreationLotusFubenConfig";
}  // namespace server_path

struct LotusLevelRow {
  int32_t level = 0;
  int32_t needVal = 0;
  AttrList attr;  // every entry names its profession
  FIELDS(level, needVal, attr)
};
struct LotusStage {
  ConsumeList consume;
  std::vector<LotusLevelRow> LevelCfg;
  FIELDS(consume, LevelCfg)
};
struct CreationLotusTable {
  int32_t openserver = 0;
  int32_t circle = 0;
  int32_t level = 0;
  std::string CreLotusBattleRank;
  std::string CreLotusBattleRankFile;
  std::vector<LotusStage> StageCfg;  // position = stage number
  FIELDS(openserver, circle, level, CreLotusBattleRank, CreLotusBattleRankFile, StageCfg)
};

struct LotusFloor {
  std::vector<int32_t> needLevel;
  std::vector<TowerMonsterPlacement> monsterInfo;
  AwardList firstAward;
  AwardList clientShowAward;
  FIELDS(needLevel, monsterInfo, firstAward, clientShowAward)
};
struct CreationLotusFubenTable {
  int32_t fubenId = 0;
  int32_t sceneId = 0;
  std::vector<int32_t> enterPos;
  std::vector<LotusFloor> fubenInfo;  // position = floor number
  FIELDS(fubenId, sceneId, enterPos, fubenInfo)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<CreationLotusTable> CreationLotusConfig;
extern TableGlobal<CreationLotusFubenTable> CreationLotusFubenConfig;

void RegisterCreationLotusTables(ModuleRegistry& registry);
