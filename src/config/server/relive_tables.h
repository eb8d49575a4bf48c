#pragma once
// The tables the revive dialog and the HUD's target heads read:
//   misc/ReliveConfig   in-place revive prices by paid count, and the revives allowed by
//                       open-server day ranges
//   misc/GlobalConfig   ReliveLimitSceneList: scenes whose death tip shows no countdown;
//                       nMailMaxCount: the mailbox size the mail window shows (display only);
//                       the arena's and the three-versus-three fight's lengths
//   activity/WarfareFieldCfg, activity/CampWarConfig   the warfare field's and the camp war's
//                       scenes (and the camp war's revive price)
//   misc/StdMonster     monster rows by id: their kind, loot flags, name and level
//   (the camp war also names its bosses and the awards of its top ten)
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kReliveConfig = "misc/ReliveConfig";
inline constexpr std::string_view kGlobalConfig = "misc/GlobalConfig";
inline constexpr std::string_view kWarfareFieldCfg = "activity/WarfareFieldCfg";
inline constexpr std::string_view kCampWarConfig = "activity/CampWarConfig";
inline constexpr std::string_view kStdMonster = "misc/StdMonster";
}  // namespace server_path

// One range of open-server days: openDay's first and last entries bound it (both ends in).
struct ReliveCountRow {
  std::optional<std::vector<int32_t>> openDay;
  int32_t count = 0;
  FIELDS(openDay, count)
};

struct ReliveConfigTable {
  std::vector<int32_t> placeReliveConsumeZs;  // gold by paid count (the last for every count beyond)
  std::vector<ReliveCountRow> placeReliveCount;
  FIELDS(placeReliveConsumeZs, placeReliveCount)
};

// A myth boss's break point: id (the boss id), breakPoint.
struct ShenHuaBossBreakDun {
  int32_t id = 0;
  int32_t breakPoint = 0;
  FIELDS(id, breakPoint)
};
// A boss that returns damage: id (the monster id), tcHtSuitLv (the three-countries suit level it asks).
struct ReboundDamageBuffRow {
  int32_t id = 0;
  int32_t tcHtSuitLv = 0;
  FIELDS(id, tcHtSuitLv)
};

struct GlobalConfigTable {
  KeyedRows<int32_t, bool> ReliveLimitSceneList;
  int32_t nMailMaxCount = 100;
  std::vector<ShenHuaBossBreakDun> ShenHuaBossBreakDunCfg;
  std::vector<ReboundDamageBuffRow> MonsterIdToReboundDamageBuff;
  // The length of an arena and of a three-versus-three fight, in the server's message time unit.
  int32_t Cross1v1ContiueTime = 0;
  int32_t Cross3v3ContiueTime = 0;
  FIELDS(ReliveLimitSceneList, nMailMaxCount, ShenHuaBossBreakDunCfg, MonsterIdToReboundDamageBuff, Cross1v1ContiueTime,
         Cross3v3ContiueTime)
};

struct WarfareFieldTable {
  int32_t sceneId = 0;
  FIELDS(sceneId)
};

struct CampWarBoss {
  int32_t entityId = 0;  // monster id
  FIELDS(entityId)
};
struct CampWarRefreshBoss {
  std::vector<CampWarBoss> bossList;
  FIELDS(bossList)
};
struct CampWarTable {
  int32_t sceneId = 0;
  int32_t reliveNeedYb = 0;
  CampWarRefreshBoss refreshBoss;
  std::vector<AwardList> topTenAward;  // by rank
  FIELDS(sceneId, reliveNeedYb, refreshBoss, topTenAward)
};

// The monster kinds of StdMonster.
namespace MONSTER_TYPE {
inline constexpr int32_t NORMAL = 0;
inline constexpr int32_t BOSS = 2;
}  // namespace MONSTER_TYPE

struct StdMonsterFlags {
  bool CanAllLootItem = false;  // everyone who hits it may loot it
  FIELDS(CanAllLootItem)
};

struct StdMonsterRow {
  int32_t monsterType = 0;
  StdMonsterFlags flags;
  std::string name;
  int32_t level = 0;
  int32_t race = 0;  // the monster's race (the companions have their own)
  FIELDS(monsterType, flags, name, level, race)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<ReliveConfigTable> ReliveConfig;
extern TableGlobal<GlobalConfigTable> GlobalConfig;
extern TableGlobal<WarfareFieldTable> WarfareFieldCfg;
extern TableGlobal<CampWarTable> CampWarConfig;
extern TableGlobal<KeyedRows<int32_t, StdMonsterRow>> StdMonster;

void RegisterReliveTables(ModuleRegistry& registry);
