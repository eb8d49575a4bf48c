#pragma once
// The named areas of scenes (module scripts/config/config_scene_area), a client table of ours:
// by scene id, the scene's default area and its list of areas, each a polygon of tiles. The
// HUD's top-right corner names the area under the main role from it; the scene entry tells
// when the role crosses into an area of other attributes.
//
// An area is the first of the list whose polygon holds the tile (GameMath::IsInPolygon: the
// even-odd rule, a tile on an edge inside; fewer than three points hold nothing), else the
// default area.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

namespace table_path {
inline constexpr std::string_view kSceneArea = "scripts/config/config_scene_area";
}  // namespace table_path

// Keys of an area's attribute table.
namespace MapAreaAttribute {
inline constexpr int32_t aaSaft = 1;  // a safe zone: no fighting
}  // namespace MapAreaAttribute

struct SceneAreaPoint {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
};

struct SceneAreaInfo {
  std::string area_name;
  std::optional<std::string> name_color;  // RRGGBB; absent: the label keeps its colour
  bool is_danger = false;
  std::vector<SceneAreaPoint> point_list;  // tiles, in order around the polygon
  KeyedRows<int32_t, int32_t> attr_t;      // MapAreaAttribute key -> value
  FIELDS(area_name, name_color, is_danger, point_list, attr_t)
};

struct SceneAreaEntry {
  SceneAreaInfo default_area;
  std::vector<SceneAreaInfo> area_list;
  FIELDS(default_area, area_list)

  // The area that holds the tile.
  const SceneAreaInfo& FindArea(int x, int y) const;
};

using SceneAreaConfig = KeyedRows<int32_t, SceneAreaEntry>;  // scene id

// The scene's entry, kept alive with its table; nothing for a scene the table lacks or without
// the table.
std::shared_ptr<const SceneAreaEntry> GetSceneAreaEntry(int scene_id);

class ModuleRegistry;
// Registers the loader of the scene area table with the module registry.
void RegisterSceneAreaTable(ModuleRegistry& registry);
