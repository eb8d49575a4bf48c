#pragma once
// The NPC teleport tables (vehicle/NpcTeleportConfig): the teleport NPC's destinations in two
// groups with their level or rebirth requirement, the main task's scene list, and the dungeon
// that each special main task's NPC sends the player into. One module, three globals, loaded at
// start.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kNpcTeleportConfig = "vehicle/NpcTeleportConfig";
}  // namespace server_path

struct NpcTeleportDest {
  int32_t sid = 0;  // scene id
  int32_t x = 0;    // tile
  int32_t y = 0;
  FIELDS(sid, x, y)
};
struct NpcTeleportScene {
  int32_t level = 0;   // lowest level allowed
  int32_t circle = 0;  // lowest rebirth count allowed
  std::string title;   // the place and the requirement in brackets: "(40级)", "(一转)", "(帮会)"
  NpcTeleportDest dest;
  FIELDS(level, circle, title, dest)
};
struct NpcTeleportGroup {
  std::vector<NpcTeleportScene> scenes;
  FIELDS(scenes)
};
using NpcTeleportTable = std::vector<NpcTeleportGroup>;  // the cities, then the hunting maps
using MainTaskSceneIdList = std::vector<int32_t>;
using NpcTeleSceneIdTable = KeyedRows<int32_t, int32_t>;  // NPC id -> dungeon id

// The loaded globals; null until their module has loaded.
extern TableGlobal<NpcTeleportTable> NpcTeleportConfig;
extern TableGlobal<MainTaskSceneIdList> MainTaskSceneIds;
extern TableGlobal<NpcTeleSceneIdTable> NpcTeleSceneIdList;

// The task tracker: a click on a special main task does nothing more while the player is inside
// one of the NPCs' dungeons (current dungeon id above 0 and a value of the table; keys not read).
bool IsInNpcTeleDungeon(const NpcTeleSceneIdTable& t, int32_t cur_fb_id);

void RegisterNpcTeleportTables(ModuleRegistry& registry);
