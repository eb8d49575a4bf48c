#pragma once
// The tables of the activity scenes and special dungeons the dungeon model reads:
//   CrossExpedition/DemonBossConfig        the cross-server kill-boss scenes
//   CrossExpedition/CrossGuildHcWarConfig  the cross-server guild city war's palace and city scenes
//   activity/HcCityWarConfig               the city war's palace and city scenes
//   activity/SwornBrotherConfig            the sworn-brother feast's heat rewards
//   boss/WorldBossConfig                   the activity world boss's rewards by place
//   guild/GuildSpeedCfg                    the guild speed ranking's rewards and its bosses' times
//   guild/GuildTreasureCfg                 the guild treasure's transfer countdown
//   FuBen/ElementFubenConfig               the element-transformation dungeon's rows
//   FuBen/ElementBattleConfig              the Yuanshu battle's rewards by rank range
//   FuBen/WingGodFbConfig                  the wing-god trial's dungeon id
//   FuBen/BabyFieldConfig                  the baby-home field's animals and fodders
//   FuBen/ShenHuaTowerConfig               the myth tower's floors
//   FuBen/YueMoTowerConfig                 the moon-spirit tower's floors
// All are table globals: their modules load on the first read.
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
inline constexpr std::string_view kDemonBossConfig = "CrossExpedition/DemonBossConfig";
inline constexpr std::string_view kCrossGuildHcWarConfig = "CrossExpedition/CrossGuildHcWarConfig";
inline constexpr std::string_view kHcCityWarConfig = "activity/HcCityWarConfig";
inline constexpr std::string_view kSwornBrotherConfig = "activity/SwornBrotherConfig";
inline constexpr std::string_view kWorldBossConfig = "boss/WorldBossConfig";
inline constexpr std::string_view kGuildSpeedCfg = "guild/GuildSpeedCfg";
inline constexpr std::string_view kGuildTreasureCfg = "guild/GuildTreasureCfg";
inline constexpr std::string_view kElementFubenConfig = "FuBen/ElementFubenConfig";
inline constexpr std::string_view kElementBattleConfig = "FuBen/ElementBattleConfig";
inline constexpr std::string_view kWingGodFbConfig = "FuBen/WingGodFbConfig";
inline constexpr std::string_view kBabyFieldConfig = "FuBen/BabyFieldConfig";
inline constexpr std::string_view kShenHuaTowerConfig = "FuBen/ShenHuaTowerConfig";
inline constexpr std::string_view kYueMoTowerConfig = "FuBen/YueMoTowerConfig";
}  // namespace server_path

struct DemonBossRow {
  int32_t sceneId = 0;
  FIELDS(sceneId)
};
// An inspire bought in a demon-boss scene, one row per purchase in order: its price (gold for the
// gold inspire, coin for the coin inspire), the damage bonus it adds and, for gold, the guild
// contribution it gives.
struct DemonBossInspireRow {
  int32_t needCount = 0;
  int32_t addHurt = 0;
  int32_t guildGx = 0;
  FIELDS(needCount, addHurt, guildGx)
};
// A row of the instance's awards: the ranks it covers (first, last; the result's rows leave it
// out) and what it gives.
struct DemonBossConsignRow {
  std::vector<int32_t> rankIdx;
  AwardList awards;
  FIELDS(rankIdx, awards)
};
struct DemonBossTable {
  std::vector<DemonBossRow> bossList;  // one per map layer, in layer order
  // By the hub's activity type (element type - 1: demon boss, totem, weekend boss): the awards
  // its page shows and its opening-time text.
  std::vector<AwardList> activeAwards;
  std::vector<std::string> opentime;
  std::vector<DemonBossInspireRow> zsInspire;  // the gold inspire
  std::vector<DemonBossInspireRow> ybInspire;  // the coin inspire
  // The result's rewards: groups (the result's awardIndex) of rows (its awardSubIndex).
  std::vector<std::vector<DemonBossConsignRow>> serverConsignAwards;
  // The weekly star awards of the players and of the servers, and by layer (element layer - 1)
  // the damage awards of the players and of the servers.
  std::vector<DemonBossConsignRow> actorStarAwards;
  std::vector<DemonBossConsignRow> serverStarAwards;
  std::vector<std::vector<DemonBossConsignRow>> actorHurtAwards;
  std::vector<std::vector<DemonBossConsignRow>> serverHurtAwards;
  FIELDS(bossList, activeAwards, opentime, zsInspire, ybInspire, serverConsignAwards, actorStarAwards, serverStarAwards,
         actorHurtAwards, serverHurtAwards)
};

// A point award of the siege: claimable from targetVal points.
struct CrossGuildHcWarPointRow {
  int64_t targetVal = 0;
  AwardList awards;
  FIELDS(targetVal, awards)
};
// The cross-server guild siege of the storm city: the palace scene and the castle scene, the level
// shown as its joining condition, the award lists of the three cities (element city - 1) for the
// holding guild, its leader and its members, and the point awards.
struct CrossGuildHcWarTable {
  int32_t huangGongId = 0;
  int32_t brakmoorId = 0;
  int32_t openLevel = 0;
  std::vector<AwardList> guildConsignAwards;
  std::vector<AwardList> guildLeaderAwards;
  std::vector<AwardList> guildMemberAwards;
  std::vector<CrossGuildHcWarPointRow> pointAwards;
  FIELDS(huangGongId, brakmoorId, openLevel, guildConsignAwards, guildLeaderAwards, guildMemberAwards, pointAwards)
};
// The city war: the palace scene and the city scene.
struct HcCityWarTable {
  int32_t huangGongId = 0;
  int32_t shachengId = 0;
  FIELDS(huangGongId, shachengId)
};

struct SwornMailRow {
  int32_t needHeatVal = 0;
  AwardList mailAwards;
  FIELDS(needHeatVal, mailAwards)
};
struct SwornBoozeCfg {
  std::vector<SwornMailRow> sendMailCfg;
  FIELDS(sendMailCfg)
};
struct SwornBrotherTable {
  SwornBoozeCfg swornBoozeCfg;
  FIELDS(swornBoozeCfg)
};

struct WorldBossAwardTable {
  std::vector<AwardList> topThreeAward;  // by place 1 to 3
  AwardList fourToTenAward;
  AwardList otherAward;
  FIELDS(topThreeAward, fourToTenAward, otherAward)
};

struct GuildSpeedAwardRow {
  int32_t rankIndex = 0;  // the last place of the row
  AwardList awards;
  FIELDS(rankIndex, awards)
};
// A boss of the guild speed kill, in kill order: the seconds after the last kill it appears.
struct GuildSpeedBossRow {
  int32_t dieTime = 0;
  FIELDS(dieTime)
};
struct GuildSpeedTable {
  std::vector<GuildSpeedAwardRow> RankAwardList;
  std::vector<GuildSpeedBossRow> BossMonster;
  FIELDS(RankAwardList, BossMonster)
};

// The guild treasure: the seconds of the transfer countdown to the treasure.
struct GuildTreasureTable {
  int32_t TransmitToTreasure = 0;
  FIELDS(TransmitToTreasure)
};

// A reward row of the dungeon's end: its rewards, its price (the first entry's count, in gold;
// the free row costs nothing) and the multiple the price buys.
struct ElementRewardRow {
  AwardList awards;
  ConsumeList consum;
  int32_t multiples = 1;
  FIELDS(awards, consum, multiples)
};
struct ElementEnterRow {
  std::vector<ElementRewardRow> awardInfo;
  FIELDS(awardInfo)
};
struct ElementFubenTable {
  std::vector<ElementEnterRow> enterInfo;
  FIELDS(enterInfo)
};

// An animal or a fodder of the baby-home shop: its price (consume type and count), the item and
// the pasture level it needs.
struct BabyFieldShopRow {
  int32_t type = 0;
  int32_t count = 0;
  int32_t item_id = 0;
  int32_t needFieldLv = 0;
  FIELDS(type, count, item_id, needFieldLv)
};
struct BabyFieldTable {
  std::vector<BabyFieldShopRow> cropCfg;
  std::vector<BabyFieldShopRow> fodderCfg;
  FIELDS(cropCfg, fodderCfg)
};

struct ShenHuaFloorRow {
  int32_t index = 0;
  AwardList awards;
  FIELDS(index, awards)
};
struct ShenHuaTowerTable {
  std::vector<ShenHuaFloorRow> floor;
  FIELDS(floor)
};

extern TableGlobal<DemonBossTable> DemonBossConfig;
extern TableGlobal<CrossGuildHcWarTable> CrossGuildHcWarConfig;
extern TableGlobal<HcCityWarTable> HcCityWarConfig;
extern TableGlobal<SwornBrotherTable> SwornBrotherConfig;
extern TableGlobal<WorldBossAwardTable> WorldBossConfig;
extern TableGlobal<GuildSpeedTable> GuildSpeedCfg;
extern TableGlobal<GuildTreasureTable> GuildTreasureCfg;
extern TableGlobal<ElementFubenTable> ElementFubenConfig;
extern TableGlobal<BabyFieldTable> BabyFieldConfig;
extern TableGlobal<ShenHuaTowerTable> ShenHuaTowerConfig;
// The moon-spirit tower's floors, in the myth tower's form.
extern TableGlobal<ShenHuaTowerTable> YueMoTowerConfig;
// A rank range of the Yuanshu battle and its rewards.
struct ElementRankRow {
  int32_t min = 0;
  int32_t max = 0;
  AwardList awards;
  FIELDS(min, max, awards)
};
struct ElementBattleTable {
  std::vector<ElementRankRow> rankCfg;
  FIELDS(rankCfg)
};
struct WingGodFbTable {
  int32_t fubenId = 0;
  FIELDS(fubenId)
};
extern TableGlobal<ElementBattleTable> ElementBattleConfig;
extern TableGlobal<WingGodFbTable> WingGodFbConfig;
extern const std::string_view kFubenActivityModules[13];

void RegisterFubenActivityTables(ModuleRegistry& registry);
