#pragma once
// The soul gear (module GodSoul/GodSoulAwakeCfg, ours):
//
// - WuSoul (attack) and DefenseSoul (defence): the chains by [profession][sex + 1] (both from 1),
//   each an array of steps: the step's item (nowId), the next step's item (nextLevelId, absent or
//   0 on the last), its stage (order) and star (0 to 5), and the soul points the next upgrade
//   costs (the first consume entry's count, a number or a numeric text); the first step also
//   names the chain's first item (firstID), shown before the activation;
// - activationConfig: the items that activate a piece and how many of each it takes;
// - TaskInfo: the equipment exchange tasks: the pieces asked for (consumeLevel {circle, level}:
//   the required circle when above 0, else the required level; consumeType: item types, numbers
//   or numeric texts), how many (consumeNum) and the soul points given (the first award entry's
//   count).
//
// EquipRecoveryTaskConfig (GodSoul/EquipRecoveryTaskConfig): the role level from which the task
// NPC's teleport is offered and that NPC and its scene.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/loose_value.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGodSoulAwakeCfg = "GodSoul/GodSoulAwakeCfg";
inline constexpr std::string_view kEquipRecoveryTaskConfig = "GodSoul/EquipRecoveryTaskConfig";
}  // namespace server_path

struct GodSoulConsume {
  LooseValue count;
  FIELDS(count)
};

struct GodSoulStep {
  std::optional<int32_t> firstID;
  int32_t nowId = 0;
  std::optional<int32_t> nextLevelId;
  int32_t order = 0;
  int32_t star = 0;
  std::vector<GodSoulConsume> consume;
  FIELDS(firstID, nowId, nextLevelId, order, star, consume)
};
using GodSoulChain = std::vector<GodSoulStep>;
using GodSoulChains = std::vector<std::vector<GodSoulChain>>;  // [profession - 1][sex]

struct GodSoulActivation {
  int32_t needItemID = 0;
  int32_t needNum = 0;
  FIELDS(needItemID, needNum)
};

struct GodSoulTask {
  int32_t index = 0;
  std::string desc;
  std::vector<int32_t> consumeLevel;  // {circle, level}
  std::vector<LooseValue> consumeType;
  int32_t consumeNum = 0;
  std::optional<AwardList> award;
  FIELDS(index, desc, consumeLevel, consumeType, consumeNum, award)
};

struct GodSoulAwakeTable {
  GodSoulChains WuSoul;
  GodSoulChains DefenseSoul;
  std::vector<GodSoulActivation> activationConfig;
  std::vector<GodSoulTask> TaskInfo;
  FIELDS(WuSoul, DefenseSoul, activationConfig, TaskInfo)
};

struct EquipRecoveryTaskTable {
  int32_t openLevel = 0;
  int32_t npcId = 0;
  int32_t sceneId = 0;
  FIELDS(openLevel, npcId, sceneId)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<GodSoulAwakeTable> GodSoulAwakeCfg;
extern TableGlobal<EquipRecoveryTaskTable> EquipRecoveryTaskConfig;

void RegisterGodSoulTables(ModuleRegistry& registry);
