#pragma once
// The magic-key treasures' tables (server folder MagicKey): the tower treasure with its purchase
// offer, the light treasure and the third treasure. Each lists its levels from 1; a level's row
// carries the level's attributes and the experience that fills its bar. The three modules define
// their globals at start; they stay for the run.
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
inline constexpr std::string_view kMagicKeySysConfig = "MagicKey/MagicKeySysConfig";
inline constexpr std::string_view kIceLampSysConfig = "MagicKey/IceLampSysConfig";
inline constexpr std::string_view kMagicThreeSysConfig = "MagicKey/MagicThreeSysConfig";
}  // namespace server_path

struct MagicTowerLevelRow {
  AttrList attr;
  int32_t maxExp = 0;
  int32_t newDayCostExp = 0;  // experience a new day takes off
  // The advance cost (the first entry); absent on the top level.
  std::optional<ConsumeList> consumes;
  FIELDS(attr, maxExp, newDayCostExp, consumes)
};

struct MagicKeySysTable {
  std::vector<int32_t> openLv;  // [1] circle, [2] role level
  int32_t needOpenSerDay = 0;   // from this open-server day the activation takes no item
  ConsumeList needConsume;      // the activation cost before that day (the first entry)
  int32_t upgadeNeedItem = 0;
  std::vector<MagicTowerLevelRow> LevelAttrs;  // position = level
  AwardList Awards;                            // what the purchase brings
  int32_t needMoney = 0;                       // the purchase's price
  FIELDS(openLv, needOpenSerDay, needConsume, upgadeNeedItem, LevelAttrs, Awards, needMoney)
};

struct MagicLightLevelRow {
  AttrList attr;
  int32_t maxExp = 0;
  int32_t prob = 0;      // the debuff chance, in hundredths of a percent
  int32_t LastTime = 0;  // the debuff's duration in seconds
  FIELDS(attr, maxExp, prob, LastTime)
};

struct IceLampSysTable {
  std::vector<int32_t> openLv;
  int32_t magickeyLevel = 0;  // the tower level that allows the activation
  int32_t upgadeNeedItem = 0;
  int32_t ClientShow = 0;
  std::vector<MagicLightLevelRow> LevelAttrs;
  FIELDS(openLv, magickeyLevel, upgadeNeedItem, ClientShow, LevelAttrs)
};

struct MagicThreeLevelRow {
  AttrList attr;
  int32_t maxExp = 0;
  FIELDS(attr, maxExp)
};

struct MagicThreeSysTable {
  std::vector<int32_t> openLv;
  int32_t magickeyLevel = 0;  // the light level that allows the activation
  int32_t upgadeNeedItem = 0;
  int32_t ClientShow = 0;
  std::vector<MagicThreeLevelRow> LevelAttrs;
  FIELDS(openLv, magickeyLevel, upgadeNeedItem, ClientShow, LevelAttrs)
};

// The role meets an openLv pair {circle, level}; a pair that names neither asks nothing.
bool MeetsMagicOpenLv(const std::vector<int32_t>& openLv, int64_t circle, int64_t level);

// The loaded globals; null until their module has loaded.
extern TableGlobal<MagicKeySysTable> MagicKeySysConfig;
extern TableGlobal<IceLampSysTable> IceLampSysConfig;
extern TableGlobal<MagicThreeSysTable> MagicThreeSysConfig;

void RegisterMagicKeyTables(ModuleRegistry& registry);
