#pragma once
// Checks of the scene tables: what the scene code and the route search rely on. Each problem is
// one text beginning with "scene <id>: ". An empty list means the tables are sound.
#include <cstdint>
#include <string>
#include <vector>

#include "config/scenes/scene_record.h"

struct SceneCheckOptions {
  // Tile size in pixels: positions must fall inside width / tile_width by height / tile_height.
  int32_t tile_width = 64;
  int32_t tile_height = 32;
};

// One table as loaded under `scene_id`. Door targets are looked up to check that they have a
// table, that `to_scene_name` is their name and that the arrival tile lies inside them.
std::vector<std::string> ValidateSceneRecord(int32_t scene_id, const SceneRecord& rec, const SceneLookup& lookup,
                                             const SceneCheckOptions& opt = {});

// Every listed id must have a table that passes ValidateSceneRecord; NPC ids of the full-form
// scenes stand in no other scene.
std::vector<std::string> ValidateSceneCatalogue(const std::vector<int32_t>& ids, const SceneLookup& lookup,
                                                const SceneCheckOptions& opt = {});
