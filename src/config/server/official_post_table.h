#pragma once
// The official post (module GuanWei/OfficialPostConfig, ours): the levels with their attributes
// and their price in official post value, the titles, the five seal groups' names, suits and
// opening levels, the stage range each seal slot accepts, the quick-buy goods and the jump rows
// of the upgrade tab. The server sends the level and the worn seals.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kOfficialPostConfig = "GuanWei/OfficialPostConfig";
}

struct OfficialPostLevelRow {
  AttrList attr;        // one record of kind GAME_ATTRIBUTE_COUNT is the drop bonus (ten-thousandths)
  ConsumeList consume;  // the price of reaching this level: the first row counts
  FIELDS(attr, consume)
};
struct OfficialPostQuickBuy {
  AwardList materials;  // the first material is the good offered
  FIELDS(materials)
};
struct OfficialPostSlotLimit {
  std::vector<int32_t> limit;  // {lowest stage, highest stage}, both accepted
  FIELDS(limit)
};
struct OfficialPostJumpRow {
  int32_t tid = 0;  // 1 the wild bosses, 2 the bag's recycling; other rows only close
  std::string name;
  std::string des;
  FIELDS(tid, name, des)
};
struct OfficialPostTable {
  std::vector<OfficialPostLevelRow> LevelAttr;  // position = level; the row count is the top level
  std::vector<std::string> Desc;                // titles by level
  std::vector<std::string> NameDesc;            // the seal groups' names, group 1 first
  std::vector<OfficialPostQuickBuy> QuicklyBuy;
  std::map<int32_t, OfficialPostSlotLimit> EquipLimit;  // by seal slot number
  std::vector<int32_t> LevelLimit;                      // by seal group: the level that opens it
  int32_t FightCount = 0;                               // the most groups fighting at once (shown)
  std::vector<int32_t> SuitCfg;                         // one row per group of the grouped view
  std::vector<OfficialPostJumpRow> tiaozhan;
  int32_t ApperanceId = 0;
  FIELDS(LevelAttr, Desc, NameDesc, QuicklyBuy, EquipLimit, LevelLimit, FightCount, SuitCfg, tiaozhan, ApperanceId)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<OfficialPostTable> OfficialPostConfig;

void RegisterOfficialPostTable(ModuleRegistry& registry);
