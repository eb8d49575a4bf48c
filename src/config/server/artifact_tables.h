#pragma once
// The artifact feature's tables (server folder Artifact): the seven artifacts that open by VIP
// level and grant attributes and an effect of their own, and the levels of the three-kingdoms
// treasures on four pages. Both modules define their globals at start; they stay for the run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/server/server_paths.h"
#include "config/core/table_global.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kArtifactConfig = "Artifact/ArtifactConfig";
inline constexpr std::string_view kThreeCountriesFabaoCfg = "Artifact/ThreeCountriesFabaoCfg";
}  // namespace server_path

// ---- artifacts

struct ArtifactCondition {
  int32_t type = 0;  // 0: days of continuous login; 2: VIP level
  int32_t value = 0;
  FIELDS(type, value)
};
inline constexpr int32_t kArtifactCondLoginDays = 0;
inline constexpr int32_t kArtifactCondVip = 2;

struct ArtifactRow {
  int32_t index = 0;  // 1..7, its place in the list
  std::string name;
  std::string limitTip;  // shown while it cannot be activated
  std::string skillTip;
  std::string skillName;
  int32_t resId = 0;  // UI effect that displays it
  std::vector<ArtifactCondition> condition;
  int32_t needYb = 0;  // gold that also allows activation when above 0
  AttrList attr;
  AttrList skill;
  int32_t hurtNum = 0;
  // The online award (the first artifact only).
  std::optional<int32_t> intervalTime;
  std::optional<int32_t> getAwardCount;
  std::optional<AwardEntry> awards;  // one entry, not a list
  std::optional<std::string> onlineDes;
  std::optional<bool> isRelive;  // the artifact that gives the revive effect
  FIELDS(index, name, limitTip, skillTip, skillName, resId, condition, needYb, attr, skill, hurtNum, intervalTime,
         getAwardCount, awards, onlineDes, isRelive)
};

struct ArtifactTable {
  int32_t openLevel = 0;
  int32_t reliveBuff = 0;
  std::string reliveBuffTip;
  int32_t reliveCdBuff = 0;
  std::string reliveBuffCdTip;
  std::string activable;  // shown under an artifact that can be activated
  std::vector<ArtifactRow> artifact;
  FIELDS(openLevel, reliveBuff, reliveBuffTip, reliveCdBuff, reliveBuffCdTip, activable, artifact)
};

// What the activation test takes from the player.
struct ArtifactPlayer {
  int32_t vip = 0;
  int32_t login_days = 0;  // continuous login days
  int64_t gold = 0;
};
bool CanActivateArtifact(const ArtifactRow& row, const ArtifactPlayer& player);
// The server's active flags: bit i - 1 is artifact i.
bool IsArtifactActive(uint32_t active_bits, int32_t index);
// Sum of value × weight over `attr`, rounded down; weight: the profession's valuation of a kind.
int64_t ArtifactFightPower(const ArtifactRow& row, const std::function<double(int32_t kind)>& weight);
// getAwardCount (0 when absent) less the claims made, never below 0.
int32_t ArtifactOnlineClaimsLeft(const ArtifactRow& row, int32_t claims_made);
// Artifacts not yet active that pass the activation test, plus 1 while the online award can be
// claimed.
int32_t ArtifactRemindCount(const ArtifactTable& table, uint32_t active_bits, const ArtifactPlayer& player,
                            bool online_award_claimable);

// ---- three-kingdoms treasures

struct FabaoLevelRow {
  int32_t index = 0;  // the row's key: treasure × 10000 + level
  int32_t cond = 0;
  std::optional<int32_t> value;  // the page's equipment score the level asks for
  std::optional<ConsumeList> consume;
  AttrList attr;
  std::vector<int32_t> sceneId;
  int32_t skillType = 0;
  int32_t skillValue = 0;
  FIELDS(index, cond, value, consume, attr, sceneId, skillType, skillValue)
};
using FabaoLevelTable = KeyedRows<int32_t, FabaoLevelRow>;

struct ThreeCountriesFabaoTable {
  int32_t openLevel = 0;
  std::vector<std::string> indexToFb;  // the pages in order, by the name of their level table
  FabaoLevelTable fabaoCfg1;
  FabaoLevelTable fabaoCfg2;
  FabaoLevelTable fabaoCfg3;
  FabaoLevelTable fabaoCfg4;
  FIELDS(openLevel, indexToFb, fabaoCfg1, fabaoCfg2, fabaoCfg3, fabaoCfg4)

  // The level table of that name; null for another name.
  const FabaoLevelTable* PageTable(std::string_view name) const;
};

inline constexpr int32_t FabaoKey(int32_t treasure, int32_t level) { return treasure * 10000 + level; }

// page (from 1, in indexToFb order) -> treasure -> level -> row. Rows are copied: the map does
// not depend on the table staying loaded.
using FabaoMap = KeyedRows<int32_t, KeyedRows<int32_t, KeyedRows<int32_t, FabaoLevelRow>>>;
FabaoMap BuildFabaoMap(const ThreeCountriesFabaoTable& table);

// What the treasure window shows for a treasure at `level`.
struct FabaoLevelView {
  AttrList attr;       // level-1 kinds with value 0 at level 0
  AttrList next_attr;  // empty at the top level
  bool has_next = false;
  int32_t cost_item_id = 0;  // first consume entry of the next level; 0 when it takes none
  int32_t cost_count = 0;
  int64_t bag_count = 0;
  bool cost_enough = false;
  std::optional<int32_t> need_score;  // the next level's score when it takes no item
};
// bag_count: the bag's count of an item id. Nothing when the treasure has no rows.
std::optional<FabaoLevelView> FabaoShow(const FabaoMap& map, int32_t page, int32_t treasure, int32_t level,
                                        const std::function<int64_t(int32_t item_id)>& bag_count);
// The treasure can be raised now: a next row exists, the bag holds its first consume entry's
// count (when its item id is above 0) and page_score is at least its `value` (0 when absent).
bool FabaoRemind(const FabaoMap& map, int32_t page, int32_t treasure, int32_t level,
                 const std::function<int64_t(int32_t item_id)>& bag_count, int64_t page_score);

// The loaded globals; null until their module has loaded.
extern TableGlobal<ArtifactTable> ArtifactConfig;
extern TableGlobal<ThreeCountriesFabaoTable> ThreeCountriesFabaoCfg;

void RegisterArtifactTables(ModuleRegistry& registry);
