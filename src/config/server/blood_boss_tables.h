#pragma once
// The ghost equipment feature's blood vessels (module BloodVessel/BloodVesselConfig): seven
// vessels activated one after another and upgraded with a material each, a suit level over all
// of them, and the tab's display items and effects; and the server's boss illustration activity
// (module Bossillustrate/BossillustrateConfig), which the client only carries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBloodVesselConfig = "BloodVessel/BloodVesselConfig";
inline constexpr std::string_view kBossillustrateConfig = "Bossillustrate/BossillustrateConfig";
}  // namespace server_path

struct CostRow {
  ConsumeList consume;
  FIELDS(consume)
};
struct BloodVesselMapRow {
  int32_t needBloodType = 0;  // the vessel that must be active; 0 for none
  FIELDS(needBloodType)
};

// Activation condition kinds of NeedLevelList.
inline constexpr int32_t kBloodNeedRoleLevel = 1;
inline constexpr int32_t kBloodNeedCircle = 2;
inline constexpr int32_t kBloodNeedCircleStage = 3;

struct BloodVesselTable {
  int32_t openLv = 0;
  int32_t needCircle = 0;
  int32_t nOpenDay = 0;
  std::vector<std::vector<int32_t>> NeedLevelList;  // vessel i: {kind, value}
  std::vector<int32_t> activeIndex;
  std::vector<int32_t> activeIndexTwo;
  std::vector<int32_t> needAllLevel;
  std::vector<int32_t> bloodEquipItemList;  // item for suit level L at position L
  std::vector<int32_t> bloodEffectIDList;   // effect of active vessel i at position i
  std::vector<std::vector<CostRow>> BloodVesselConsumes;  // by vessel, then by level
  std::vector<std::vector<AttrList>> BloodVesselAttrCfg;  // by vessel, then by level
  std::vector<AttrList> BloodVesselSuitAttrCfg;           // by suit level
  KeyedRows<int32_t, BloodVesselMapRow> BloodVesselMap;
  FIELDS(openLv, needCircle, nOpenDay, NeedLevelList, activeIndex, activeIndexTwo, needAllLevel, bloodEquipItemList,
         bloodEffectIDList, BloodVesselConsumes, BloodVesselAttrCfg, BloodVesselSuitAttrCfg, BloodVesselMap)
};

struct BossSceneInfo {
  std::vector<int32_t> needLevel;  // {circle, level}
  int32_t sceneId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  FIELDS(needLevel, sceneId, posX, posY)
};
struct BossillustrateTable {
  int32_t openLv = 0;
  int32_t needCircle = 0;
  int32_t openServer = 0;
  int32_t npcId = 0;
  int32_t maxKillCnt = 0;
  int32_t kickSceneTime = 0;
  std::vector<int32_t> monList;
  std::vector<int32_t> itemList;  // the card of the boss at the same position
  std::vector<BossSceneInfo> sceneInfo;
  std::vector<std::vector<std::vector<CostRow>>> BossillustrateConsumes;
  FIELDS(openLv, needCircle, openServer, npcId, maxKillCnt, kickSceneTime, monList, itemList, sceneInfo,
         BossillustrateConsumes)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<BloodVesselTable> BloodVesselConfig;
extern TableGlobal<BossillustrateTable> BossillustrateConfig;

// ---- what the blood-vessel tab computes

struct BloodVesselPlayer {
  int32_t level = 0;
  int32_t circle = 0;
  int32_t open_day = 0;  // server open day
  // The circle feature's stage of a circle count; kind 3 compares stages on both sides.
  std::function<int32_t(int32_t circle)> circle_stage;
};
bool BloodVesselOpen(const BloodVesselTable& t, const BloodVesselPlayer& p);
// Vessel i (from 1) at level 0 can be activated.
bool BloodVesselCanActivate(const BloodVesselTable& t, int32_t vessel, const BloodVesselPlayer& p);
// The highest level of a vessel: its cost rows.
int32_t BloodVesselMaxLevel(const BloodVesselTable& t, int32_t vessel);
// The cost of raising vessel i from level L (1 <= L < highest); null at the highest level.
const ConsumeEntry* BloodVesselUpgradeCost(const BloodVesselTable& t, int32_t vessel, int32_t level);
// levels: the server's level of each vessel (position i - 1); bag_count: the bag's count of an item.
bool BloodVesselRemind(const BloodVesselTable& t, int32_t vessel, const std::vector<int32_t>& levels,
                       const BloodVesselPlayer& p, const std::function<int64_t(int32_t item_id)>& bag_count);
struct BloodSuitItem {
  int32_t item_id = 0;
  bool grey = false;
};
// Suit level 0 shows the first item greyed; a level past the list shows none.
BloodSuitItem BloodSuitItemOf(const BloodVesselTable& t, int32_t suit_level);
int32_t BloodSuitMaxLevel(const BloodVesselTable& t);
// The vessel's attributes for a profession at `level` (level 0: level 1's at 0) and at level + 1
// (empty at the top).
std::pair<AttrList, AttrList> BloodVesselAttrs(const BloodVesselTable& t, int32_t vessel, int32_t level, int32_t job);

void RegisterBloodBossTables(ModuleRegistry& registry);
