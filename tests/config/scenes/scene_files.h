#pragma once
// Scene tables for tests: the shipped files read straight from assets/, and small in-memory
// catalogues for the cases that need a broken table.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/scenes/scene_record.h"

// Reads assets/scripts/config/scenes/scene_<id>.json once per id; null when the file is missing
// or does not read as a scene record (logged).
SceneLookup ShippedSceneLookup();

// The ids of the scene files on disk, ascending.
std::vector<int32_t> ShippedSceneFileIds();

// A lookup that records every id asked for.
struct CountingLookup {
  explicit CountingLookup(SceneLookup inner);
  SceneLookup lookup;
  std::shared_ptr<std::vector<int32_t>> asked = std::make_shared<std::vector<int32_t>>();
};

// A sound record for fixtures: its door header matches its id and name, no doors.
SceneRecord MakeScene(int32_t id, std::string name, int32_t width = 2560, int32_t height = 2048);
// Appends a door to `to` (named as `to_name`), keeping door_count in step.
void AddDoor(SceneRecord& rec, int32_t x, int32_t y, int32_t to, std::string to_name, int32_t to_x = 10,
             int32_t to_y = 10);

using SceneMap = std::map<int32_t, std::shared_ptr<const SceneRecord>>;
SceneLookup MapLookup(SceneMap scenes);
