#pragma once
// The auto-battle's hand-kept tables (module scripts/config/config_guaji) and the skill table
// (module scripts/config/config_skill, rows in runtime/models/skill_data.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct SkillTableData;

struct AutoFightPoint {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
};

// A scene's patrol points for roaming.
struct AutoFightSceneCfg {
  bool isOpenAuto = false;
  std::vector<AutoFightPoint> autoFightPos;
  FIELDS(isOpenAuto, autoFightPos)
};

// The sound of an NPC the role walked up to.
struct NpcEffectCfg {
  std::string effect;
  double interval = 3;
  FIELDS(effect, interval)
};

// One monster point of the multi-player idle map: the level it asks, its monster, the experience
// a minute it yields (shown), and the two indexes the enter request carries.
struct MultiGuajiMonsterCfg {
  int32_t needLevel = 0;
  int32_t monsterId = 0;
  int64_t harvestRate = 0;
  int32_t index = 0;
  int32_t monsterIndex = 0;
  FIELDS(needLevel, monsterId, harvestRate, index, monsterIndex)
};

// The multi-player idle map: its scene and dungeon, and its monster points in rising level.
struct MultiGuajiCfg {
  int32_t sceneId = 0;
  int32_t fubenId = 0;
  int64_t consumeVal = 0;
  std::vector<MultiGuajiMonsterCfg> monsterCfg;
  FIELDS(sceneId, fubenId, consumeVal, monsterCfg)
};

struct GuajiConfig {
  KeyedRows<int32_t, AutoFightSceneCfg> autoFightConfig;  // scene id
  KeyedRows<int32_t, NpcEffectCfg> NpcEffect;             // NPC id
  // One list per direction (index dir + 1 counted from 1) of offsets {dx, dy} from the target
  // that profession one's group skill does not reach from that side.
  std::vector<std::vector<std::vector<int32_t>>> BAN_YUE_NO_ATK_POINT_LIST;
  int32_t COLLECT_MONSTER_ID = 0;
  MultiGuajiCfg MultiGuajiConfig;
  FIELDS(autoFightConfig, NpcEffect, BAN_YUE_NO_ATK_POINT_LIST, COLLECT_MONSTER_ID, MultiGuajiConfig)
};

// Nothing when the module is missing or does not read.
std::shared_ptr<const GuajiConfig> GetGuajiConfig();
std::shared_ptr<const SkillTableData> GetSkillTable();

class ModuleRegistry;
// Registers the loader of the idle-battle table with the module registry.
void RegisterGuajiTable(ModuleRegistry& registry);
