#pragma once
// The shipped scene tables as the devserver needs them: where a scene's NPCs stand and where its
// doors lead. Each table is read from the assets folder on first use and kept; a scene without a
// readable table is remembered as such (logged once).
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DevSceneNpc {
  int npc_id = 0, x = 0, y = 0;
};
struct DevSceneDoor {
  int x = 0, y = 0, to_scene_id = 0, to_x = 0, to_y = 0;
};
struct DevScene {
  int entry_x = 0, entry_y = 0;  // where a role put into the scene stands
  std::vector<DevSceneNpc> npcs;
  std::vector<DevSceneDoor> doors;
};

class SceneTables {
 public:
  // The folder holding scripts/config/scenes/.
  explicit SceneTables(std::string assets_dir) : dir_(std::move(assets_dir)) {}
  const DevScene* Get(int scene_id);

 private:
  std::string dir_;
  std::map<int, std::optional<DevScene>> cache_;
};

// Where a role stands.
struct DevPlace {
  int scene_id = 0, x = 0, y = 0;
  int fb_id = 0;  // the dungeon the role is in, 0 outside dungeons
};
