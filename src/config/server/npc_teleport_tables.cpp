/*
 * Fills three globals from one module and tests whether a dungeon belongs to the NPC teleport
 * table. A single wrapper struct receives all three tables, so they are assigned one after another
 * in the same callback, once the file has been read into it.
 */
#include "config/server/npc_teleport_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<NpcTeleportTable> NpcTeleportConfig{ServerModule(server_path::kNpcTeleportConfig)};
// Built with the same module path as its two neighbours, since one file defines all three.
TableGlobal<MainTaskSceneIdList> MainTaskSceneIds{ServerModule(server_path::kNpcTeleportConfig)};
TableGlobal<NpcTeleSceneIdTable> NpcTeleSceneIdList{ServerModule(server_path::kNpcTeleportConfig)};

namespace {

struct NpcTeleportFile {
  NpcTeleportTable NpcTeleportConfig;
  MainTaskSceneIdList MainTaskSceneIds;
  NpcTeleSceneIdTable NpcTeleSceneIdList;
  FIELDS(NpcTeleportConfig, MainTaskSceneIds, NpcTeleSceneIdList)
};

}  // namespace

// A linear search over the values, as the table is keyed by NPC. The early return keeps an id of 0
// or below from matching a row that holds the same number.
bool IsInNpcTeleDungeon(const NpcTeleSceneIdTable& t, int32_t cur_fb_id) {
  if (cur_fb_id <= 0) return false;
  for (const auto& [npc, fb] : t)
    if (fb == cur_fb_id) return true;
  return false;
}

void RegisterNpcTeleportTables(ModuleRegistry& registry) {
  RegisterGlobals<NpcTeleportFile>(registry, ServerModule(server_path::kNpcTeleportConfig),
                                   [](const std::string&, NpcTeleportFile&& f) {
                                     NpcTeleportConfig = std::make_shared<const NpcTeleportTable>(std::move(f.NpcTeleportConfig));
                                     MainTaskSceneIds = std::make_shared<const MainTaskSceneIdList>(std::move(f.MainTaskSceneIds));
                                     NpcTeleSceneIdList =
                                         std::make_shared<const NpcTeleSceneIdTable>(std::move(f.NpcTeleSceneIdList));
                                   });
}
