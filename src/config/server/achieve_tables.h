#pragma once
// The achievement tables (server folder "achieve"): one returned-table module per achievement,
// "achieve/achieves/achieve" followed by the id, a list whose first row describes the
// achievement (or a liveness task or prize); the event table "achieve/achieves/achieveEvent1"
// (the row of event e at position e + 1); the group names, the highest id, the medal steps, the
// medal upgrade items and the bamboo-hat levels of the equipment stove, and our numbering of the experience challenge's
// entry-condition kinds.
//
// The per-achievement modules are fetched through ConfigManager::GetServerConfig and dropped by
// its idle sweep; whoever keeps a table keeps it valid.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/loose_value.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/core/table_list.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
// Followed by the achievement id (returned-table modules).
inline constexpr std::string_view kAchievePrefix = "achieve/achieves/achieve";
inline constexpr std::string_view kAchieveEvent = "achieve/achieves/achieveEvent1";
inline constexpr std::string_view kAchieveGroups = "achieve/AchieveGroups";
inline constexpr std::string_view kAchieveParam = "achieve/AchieveParam";
inline constexpr std::string_view kBadgeConfig = "achieve/BadgeConfig";
inline constexpr std::string_view kEquipStoveCfg = "achieve/EquipStoveCfg";
inline constexpr std::string_view kChalFBCondType = "FuBen/ChalFBCondType";
}  // namespace server_path

// A condition of an achievement or an event: the event counted and the count needed; an event
// row's params carry the event's own figures (a liveness prize's points first).
struct AchieveCond {
  int32_t eventId = 0;
  int32_t count = 0;
  std::vector<int32_t> params;
  FIELDS(eventId, count, params)
};
// Where a liveness task's go button leads: "view" opens the window that parames names
// ("ViewName#tab"); any other kind teleports to the NPC and scene that parames names ("npc#scene").
struct AchieveOperation {
  std::string oType;
  std::string parames;
  FIELDS(oType, parames)
};
struct AchieveRow {
  int32_t id = 0;
  std::string name;
  std::optional<bool> isDelete;  // the row is used only when present and false
  int32_t showPos = 0;           // 0 the achievement window, 2 a liveness row
  int32_t groupId = 0;           // a group; for a liveness row 0 a task, else a prize
  std::optional<std::vector<AchieveCond>> conds;
  AwardList awards;
  bool isMultiGuaji = false;     // the liveness row of the multi-player idle map
  std::optional<int32_t> totalNum;
  std::optional<AchieveOperation> operation;
  FIELDS(id, name, isDelete, showPos, groupId, conds, awards, isMultiGuaji, totalNum, operation)
};
using AchieveTable = TableList<AchieveRow>;

struct AchieveEventRow {
  std::vector<AchieveCond> conds;
  FIELDS(conds)
};
using AchieveEventTable = TableList<AchieveEventRow>;

struct AchieveGroupRow {
  std::string name;
  FIELDS(name)
};
using AchieveGroupsTable = TableList<AchieveGroupRow>;

struct AchieveParamTable {
  int32_t max = 0;  // the highest achievement id
  FIELDS(max)
};

// One medal step: the achievement points and bound coin the upgrade to the next step costs, and
// the attributes the step gives.
struct BadgeLevelRow {
  int32_t needexp = 0;
  int32_t needcoin = 0;
  AttrList attr;
  FIELDS(needexp, needcoin, attr)
};
// A way to get achievement points: its name and the window it opens ("view#tab"; none: the
// entry is only shown).
struct BadgeGotoEntry {
  std::string name;
  std::optional<std::string> open;
  FIELDS(name, open)
};
struct BadgeConfigTable {
  int32_t starToLvl = 0;                 // stars per medal level
  int32_t openLvl = 0;                   // circle * 1000 + level to activate
  std::vector<BadgeLevelRow> leveldetail;  // the steps, from 1
  // By medal level: {name, icon}.
  KeyedRows<int32_t, std::vector<std::string>> medal;
  std::optional<std::vector<BadgeGotoEntry>> GotoGetStuff;  // where the medal tab leads for points
  FIELDS(starToLvl, openLvl, leveldetail, medal, GotoGetStuff)
};

struct BadgeUpgradeRow {
  AwardEntry award;
  FIELDS(award)
};
// One bamboo-hat level (its place in the list, from 1): the hat item of the level (the levels
// are consecutive item ids), what reaching it from the level before costs (only the first
// element counts) and the UI effect shown with a hat of the level.
struct HatUpgradeRow {
  AwardEntry award;
  std::optional<ConsumeList> consume;
  std::optional<int32_t> effect;
  FIELDS(award, consume, effect)

  const ConsumeEntry* Material() const { return consume && !consume->empty() ? &consume->front() : nullptr; }
};
// The blood pack sold for needMoney game gold.
struct XueRenGiftRow {
  int64_t needMoney = 0;
  FIELDS(needMoney)
};
struct EquipStoveCfgTable {
  std::vector<BadgeUpgradeRow> BadgeUpgrade;
  std::vector<HatUpgradeRow> HatUpgrade;
  std::optional<XueRenGiftRow> XueRenGiftCfg;
  FIELDS(BadgeUpgrade, HatUpgrade, XueRenGiftCfg)
};

// The kinds of the experience challenge's entry conditions (each also names its text
// Language.Liveness.ExpCmd<number>).
struct ChalFBCondTypeTable {
  int32_t LevelType = 0;
  int32_t CircleType = 0;
  int32_t CapacityType = 0;
  int32_t EquipQHType = 0;
  int32_t WingLvType = 0;
  int32_t DiamondLvType = 0;
  int32_t RideLvType = 0;
  FIELDS(LevelType, CircleType, CapacityType, EquipQHType, WingLvType, DiamondLvType, RideLvType)
};

extern TableGlobal<AchieveGroupsTable> AchieveGroups;
extern TableGlobal<AchieveParamTable> AchieveParam;
extern TableGlobal<BadgeConfigTable> BadgeConfig;
extern TableGlobal<EquipStoveCfgTable> EquipStoveCfg;
extern TableGlobal<ChalFBCondTypeTable> ChalFBCondType;

// The path below the server root of an achievement's module.
std::string AchievePath(int32_t achieve_id);
// An achievement's table through ConfigManager::Instance; null without one.
std::shared_ptr<const AchieveTable> LoadAchieveConfig(int32_t achieve_id);
std::shared_ptr<const AchieveEventTable> LoadAchieveEventConfig();

void RegisterAchieveTables(ModuleRegistry& registry);
