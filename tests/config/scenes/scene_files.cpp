/*
 * Supplies scene lookups, functions from a scene id to a shared record or null, that read the
 * shipped files, serve a map held in memory, or wrap another lookup and note the ids asked for.
 * Fixture records come from MakeScene and then AddDoor, which needs the door header MakeScene puts
 * in, and go into a map for MapLookup.
 */
#include "config/scenes/scene_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "base/fields_json.h"
#include "base/log.h"
#include "support/test_paths.h"

namespace {
std::filesystem::path SceneDir() { return std::filesystem::path(test_paths::AssetsDir()) / "scripts/config/scenes"; }
}  // namespace

SceneLookup ShippedSceneLookup() {
  // Copies of the returned function share this cache, while each call of ShippedSceneLookup starts
  // an empty one.
  auto cache = std::make_shared<std::unordered_map<int32_t, std::shared_ptr<const SceneRecord>>>();
  return [cache](int32_t id) -> std::shared_ptr<const SceneRecord> {
    // A null entry counts as found, so a bad file is parsed and logged once per cache.
    if (auto it = cache->find(id); it != cache->end()) return it->second;
    std::shared_ptr<const SceneRecord> rec;
    std::ifstream in(SceneDir() / Str("scene_", id, ".json"));
    if (in) {
      try {
        auto r = std::make_shared<SceneRecord>();
        refl::FromJson(nlohmann::json::parse(in), *r);
        // Set only after the whole record has been read, so an exception leaves rec null.
        rec = std::move(r);
      } catch (const std::exception& e) {
        ErrorLog("scene_", id, ".json: ", e.what());
      }
    }
    (*cache)[id] = rec;
    return rec;
  };
}

std::vector<int32_t> ShippedSceneFileIds() {
  std::vector<int32_t> ids;
  for (const auto& entry : std::filesystem::directory_iterator(SceneDir())) {
    std::string name = entry.path().filename().string();
    // For scene_12.json, substr(6) is "12.json" and stoi stops at the dot, giving 12.
    if (name.rfind("scene_", 0) == 0 && entry.path().extension() == ".json")
      ids.push_back(std::stoi(name.substr(6)));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

CountingLookup::CountingLookup(SceneLookup inner) {
  // The lambda holds the shared vector and not this, so it stays valid when the CountingLookup is
  // moved or copied.
  lookup = [inner = std::move(inner), asked = asked](int32_t id) {
    asked->push_back(id);
    return inner(id);
  };
}

SceneRecord MakeScene(int32_t id, std::string name, int32_t width, int32_t height) {
  SceneRecord r;
  r.id = id;
  r.name = name;
  r.music = "";
  r.width = width;
  r.height = height;
  r.scenezz = 0;
  r.autoFight = 0;
  r.doors = SceneDoorHeader{id, std::move(name), 0, {}};
  return r;
}

void AddDoor(SceneRecord& rec, int32_t x, int32_t y, int32_t to, std::string to_name, int32_t to_x, int32_t to_y) {
  rec.doors->door_list.push_back(SceneDoor{x, y, to, std::move(to_name), to_x, to_y, 1});
  rec.doors->door_count = static_cast<int32_t>(rec.doors->door_list.size());
}

SceneLookup MapLookup(SceneMap scenes) {
  return [scenes = std::move(scenes)](int32_t id) -> std::shared_ptr<const SceneRecord> {
    auto it = scenes.find(id);
    return it == scenes.end() ? nullptr : it->second;
  };
}
