/*
 * Finds the named area of a scene that holds a tile. GetSceneAreaEntry fetches the table through
 * the global registry and picks the scene's entry; FindArea then tests that entry's polygons in
 * list order, so where areas overlap the earlier one wins.
 */
#include "config/tables/scene_area_table.h"

#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include "config/core/module_registry.h"
#include "runtime/game_math.h"

const SceneAreaInfo& SceneAreaEntry::FindArea(int x, int y) const {
  std::vector<GameMath::Vec2> poly;
  for (const SceneAreaInfo& area : area_list) {
    poly.clear();
    for (const SceneAreaPoint& p : area.point_list) poly.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    if (GameMath::IsInPolygon(poly, {static_cast<double>(x), static_cast<double>(y)})) return area;
  }
  return default_area;
}

std::shared_ptr<const SceneAreaEntry> GetSceneAreaEntry(int scene_id) {
  if (!ModuleRegistry::Instance) return nullptr;
  std::shared_ptr<const SceneAreaConfig> table =
      ModuleRegistry::Instance->Require(std::string(table_path::kSceneArea)).As<SceneAreaConfig>();
  if (!table) return nullptr;
  auto it = table->find(scene_id);
  if (it == table->end()) return nullptr;
  // Points at the entry but shares ownership of the whole table, so the entry stays valid while
  // the caller holds it, even if the registry lets the table go.
  return std::shared_ptr<const SceneAreaEntry>(table, &it->second);
}

void RegisterSceneAreaTable(ModuleRegistry& registry) {
  RegisterTable<SceneAreaConfig>(registry, std::string(table_path::kSceneArea));
}
