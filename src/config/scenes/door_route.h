#pragma once
// Route search over the door network: which door of a scene to walk to in order to reach
// another scene. Depth first in door-list order, each scene expanded once, doors into the own
// scene never followed; the first route found in that order wins, not the shortest. Tables are
// loaded through the lookup as the search reaches them.
#include <cstdint>
#include <optional>
#include <vector>

#include "config/scenes/scene_record.h"

struct DoorRoute {
  SceneDoor door;               // the door of the start scene to walk to
  std::vector<int32_t> scenes;  // the scenes passed, from the start scene to the target
};

// No route: the scenes are the same, no door chain leads there, or a table on the way is broken
// (no table, no door header, a door without target). A broken table is logged with its scene id
// and ends the search; it never throws.
std::optional<DoorRoute> GetDoorCfg(const SceneLookup& lookup, int32_t scene_id, int32_t to_scene_id);
