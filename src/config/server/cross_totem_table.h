#pragma once
// The cross-server expedition's totem fight (module CrossExpedition/CrossTotemConfig): the monster
// ids of the normal and the special totem, the fight's scene, the totems' ranges, the hold time
// that takes a totem, the fight's length and its timed events, and its ranking awards.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCrossTotemConfig = "CrossExpedition/CrossTotemConfig";
}

struct CrossTotemTable {
  int32_t normalTotemId = 0;
  int32_t specialTotemId = 0;
  int32_t sceneId = 0;  // the totem activity's scene
  std::vector<int32_t> totemRadius;  // tiles: [0] the normal totem, [1] the special one
  int32_t ZLTotemTime = 0;           // the hold that takes a totem, in the unit of a totem area's percent
  int32_t actLastTime = 0;           // the fight's length in minutes
  int32_t readyTime = 0;             // seconds after the start: the fight begins
  std::vector<int32_t> bossRefreshTime;  // seconds after the start: [0] the centre boss, [1] the centre totem
  std::vector<AwardList> personalAwards;  // by rank place
  std::vector<AwardList> serverAwards;
  FIELDS(normalTotemId, specialTotemId, sceneId, totemRadius, ZLTotemTime, actLastTime, readyTime, bossRefreshTime,
         personalAwards, serverAwards)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<CrossTotemTable> CrossTotemConfig;

void RegisterCrossTotemTable(ModuleRegistry& registry);
