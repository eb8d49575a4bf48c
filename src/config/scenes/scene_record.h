#pragma once
// One scene's table: its size, music, flags, NPCs and doors. Shared and read-only once loaded;
// every reader of a scene gets the same record object while the loader caches it.
//
// Positions (`x`, `y`, `to_x`, `to_y`) are tiles counted from 0; `width` and `height` are pixels.
// Fields that some tables leave out are optional, because absent must read as absent: `music`,
// `scenezz`, `autoFight` and a door's `maphide`. `doors` is always written by the generator; it
// is optional only so that a hand-broken table is seen as broken rather than as "no doors".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

struct ScenePoint {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
};

// Monster, gather and decoration entries: empty in every shipped table; the task tracker looks
// for `id`, `x`, `y` among the monsters.
struct SceneSpot {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(id, x, y)
};

// One NPC placement. The same NPC may stand several times in one scene: the list is not keyed.
struct SceneNpc {
  int32_t npc_id = 0;
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(npc_id, name, x, y)
};

struct SceneDoor {
  int32_t x = 0;
  int32_t y = 0;
  // 0 never names a scene (ids start at 1): it marks a door whose target the table lacks.
  int32_t to_scene_id = 0;
  std::string to_scene_name;
  int32_t to_x = 0;
  int32_t to_y = 0;
  // 0 keeps the door off the scene map; 1 and absent both draw it.
  std::optional<int32_t> maphide;
  FIELDS(x, y, to_scene_id, to_scene_name, to_x, to_y, maphide)

  bool IsDrawnOnMap() const { return maphide.value_or(1) != 0; }
};

struct SceneDoorHeader {
  int32_t scene_id = 0;
  std::string scene_name;
  int32_t door_count = 0;
  std::vector<SceneDoor> door_list;
  FIELDS(scene_id, scene_name, door_count, door_list)
};

struct SceneRecord {
  int32_t id = 0;
  std::string name;
  std::optional<std::string> music;
  int32_t width = 0;
  int32_t height = 0;
  std::optional<int32_t> scenezz;
  std::optional<int32_t> autoFight;
  ScenePoint entry_point;
  std::vector<SceneSpot> monsters;
  std::vector<SceneNpc> npcs;
  std::vector<SceneSpot> gathers;
  std::vector<SceneSpot> decorations;
  std::optional<SceneDoorHeader> doors;
  FIELDS(id, name, music, width, height, scenezz, autoFight, entry_point, monsters, npcs, gathers,
         decorations, doors)
};

// How the scene code reaches a table: the record of a scene id, or null when the scene has no
// table (no row in the client scene list, no module, or a module that stored nothing). The
// configuration loader's GetSceneConfig has this shape.
using SceneLookup = std::function<std::shared_ptr<const SceneRecord>(int32_t scene_id)>;

// Module path of a scene's table: "scripts/config/scenes/scene_" + id.
std::string SceneModulePath(int32_t scene_id);

// Every scene id that ships a table, ascending (496 ids from 1 to 1500 with gaps). The client
// scene list must hold a row for each of them.
const std::vector<int32_t>& SceneCatalogueIds();

// The scenes whose tables carry every field (no optional field left out) and whose doors never
// lead into their own scene: 5-9, 44-56, 58, 60, 435-449, 461-463, 470-476, 478-567, 1500.
bool IsFullFormScene(int32_t scene_id);
