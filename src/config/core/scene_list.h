#pragma once
// The client scene list `Config_scenelist` (module scripts/config/config_map): the scenes the
// client knows, by scene id, with the map art each draws. It gates the scene tables: the
// configuration loader loads a scene's table only when this list has a row for its id.
// Loaded once (at the first FindSceneListRow when the boot held it back) and kept for the run.
#include <cstdint>
#include <map>
#include <string>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"

struct SceneListRow {
  int32_t id = 0;
  std::string name;
  int32_t res_id = 0;  // map art: folder of the tile images and of the small map
  int32_t res_x = 0;   // offset of the scene inside the map art of res_id
  int32_t res_y = 0;
  int32_t sceneType = 0;
  FIELDS(id, name, res_id, res_x, res_y, sceneType)
};

inline constexpr std::string_view kSceneListModule = "scripts/config/config_map";
inline KeyedRows<int32_t, SceneListRow> Config_scenelist;

// The row of a scene id, or null (also for 0, negative ids and ids past the int range). The
// first call loads the list when the boot held its module back.
inline const SceneListRow* FindSceneListRow(long long scene_id) {
  table_globals::BeforeRead(kSceneListModule);
  if (scene_id < INT32_MIN || scene_id > INT32_MAX) return nullptr;
  auto it = Config_scenelist.find(static_cast<int32_t>(scene_id));
  return it == Config_scenelist.end() ? nullptr : &it->second;
}

class ModuleRegistry;
// Registers the loader of the scene list module (scripts/config/config_map).
void RegisterSceneListModule(ModuleRegistry& registry);
