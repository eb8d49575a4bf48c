#pragma once
// The boss labels of the scene map (misc/MapLabels): for a scene, where its field bosses stand,
// under which name and in which style the label is drawn, and on which open-server days a label
// applies. The names are texts of the server section Lang.SceneName, taken while the module
// loads, so the module loads after the server texts. One global, loaded at start.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kMapLabels = "misc/MapLabels";
}  // namespace server_path

struct MapLabel {
  std::string name;  // boss name and "(LV.<level>)"
  int32_t size = 0;  // font size
  std::string color;        // RRGGBB
  std::string filterColor;  // RRGGBB
  int32_t BossId = 0;
  int32_t x = 0;  // the boss's tile
  int32_t y = 0;
  std::string monster;                         // a tag of the boss's kind; no reader
  std::optional<std::vector<int32_t>> limitDay;  // {first, last} open-server days, both included
  FIELDS(name, size, color, filterColor, BossId, x, y, monster, limitDay)
};
struct MapLabelScene {
  int32_t sceneId = 0;
  std::vector<MapLabel> labels;  // in drawing order
  FIELDS(sceneId, labels)
};
using MapLabelsTable = std::vector<MapLabelScene>;  // at most one entry per scene

// The loaded global; null until its module has loaded.
extern TableGlobal<MapLabelsTable> MapLabels;

// Whether a label applies on an open-server day: always without limitDay, else within its days.
bool MapLabelAppliesOn(const MapLabel& l, int32_t open_server_day);
// The labels of a scene on an open-server day: those of its first entry without limitDay or whose
// days hold the day, in order; none for a scene without an entry.
std::vector<const MapLabel*> MapBossLabels(const MapLabelsTable& t, int32_t scene_id, int32_t open_server_day);
// A boss's tile in a scene, whatever its days; (-1, -1) without an entry or a label for the boss.
std::pair<int32_t, int32_t> MapBossPos(const MapLabelsTable& t, int32_t scene_id, int32_t boss_id);

void RegisterMapLabelsTable(ModuleRegistry& registry);
