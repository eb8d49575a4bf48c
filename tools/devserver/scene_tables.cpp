/*
 * Parses a scene's JSON table into plain structs and hands out pointers into a cache. Missing
 * sections leave their lists empty or the entry point at 0, 0, and list entries that are not
 * objects are skipped. Cached tables are not reloaded, so file edits need a new SceneTables.
 */
#include "scene_tables.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {
// A missing key, a string or a fraction such as 3.5 gives 0.
int Int(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

const DevScene* SceneTables::Get(int scene_id) {
  auto it = cache_.find(scene_id);
  if (it != cache_.end()) return it->second ? &*it->second : nullptr;
  std::optional<DevScene> scene;
  const std::string path = dir_ + "/scripts/config/scenes/scene_" + std::to_string(scene_id) + ".json";
  std::ifstream in(path);
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (j.is_object()) {
    scene.emplace();
    if (auto e = j.find("entry_point"); e != j.end() && e->is_object()) {
      scene->entry_x = Int(*e, "x");
      scene->entry_y = Int(*e, "y");
    }
    if (auto n = j.find("npcs"); n != j.end() && n->is_array())
      for (const auto& e : *n)
        if (e.is_object()) scene->npcs.push_back({Int(e, "npc_id"), Int(e, "x"), Int(e, "y")});
    if (auto d = j.find("doors"); d != j.end() && d->is_object())
      if (auto l = d->find("door_list"); l != d->end() && l->is_array())
        for (const auto& e : *l)
          if (e.is_object()) scene->doors.push_back({Int(e, "x"), Int(e, "y"), Int(e, "to_scene_id"), Int(e, "to_x"), Int(e, "to_y")});
  } else {
    std::fprintf(stderr, "devserver: no readable scene table %s\n", path.c_str());
  }
  // Stored even when empty, which marks the failure. Map nodes don't move, so earlier pointers
  // survive later loads.
  auto& slot = cache_[scene_id];
  slot = std::move(scene);
  return slot ? &*slot : nullptr;
}
