#include "config/scenes/door_route.h"

#include <memory>
#include <unordered_set>

#include "base/log.h"

namespace {

class RouteSearch {
 public:
  RouteSearch(const SceneLookup& lookup, int32_t target) : lookup_(lookup), target_(target) {}

  // The door of `scene_id` that starts a route to the target, or null. Visits are marked by the
  // id that was asked for, not by the table's own header id, so a table whose header names
  // another scene cannot make the search expand a scene twice or loop.
  const SceneDoor* Expand(int32_t scene_id) {
    std::shared_ptr<const SceneRecord> rec = lookup_ ? lookup_(scene_id) : nullptr;
    if (!rec) return Broken("GetDoorCfg: scene ", scene_id, " has no scene table");
    if (!rec->doors) return Broken("GetDoorCfg: scene ", scene_id, " has no door table");
    held_.push_back(rec);
    passed_.insert(scene_id);
    const auto& doors = rec->doors->door_list;
    for (size_t i = 0; i < doors.size(); ++i)
      if (doors[i].to_scene_id <= 0)
        return Broken("GetDoorCfg: door ", i + 1, " of scene ", scene_id, " has no target scene");

    for (const SceneDoor& d : doors) {
      if (d.to_scene_id == target_) {
        route_.push_back(target_);
        route_.push_back(scene_id);
        return &d;
      }
    }
    for (const SceneDoor& d : doors) {
      if (d.to_scene_id == scene_id || passed_.count(d.to_scene_id)) continue;
      if (Expand(d.to_scene_id)) {
        route_.push_back(scene_id);
        return &d;
      }
      if (broken_) return nullptr;
    }
    return nullptr;
  }

  bool broken() const { return broken_; }
  // Filled backwards while the recursion unwinds.
  std::vector<int32_t>& route() { return route_; }

 private:
  template <class... A>
  const SceneDoor* Broken(const A&... a) {
    ErrorLog(a...);
    broken_ = true;
    return nullptr;
  }

  const SceneLookup& lookup_;
  int32_t target_;
  bool broken_ = false;
  std::unordered_set<int32_t> passed_;
  std::vector<std::shared_ptr<const SceneRecord>> held_;  // keeps returned door pointers valid
  std::vector<int32_t> route_;
};

}  // namespace

std::optional<DoorRoute> GetDoorCfg(const SceneLookup& lookup, int32_t scene_id, int32_t to_scene_id) {
  if (scene_id == to_scene_id) return std::nullopt;
  RouteSearch search(lookup, to_scene_id);
  const SceneDoor* door = search.Expand(scene_id);
  if (!door || search.broken()) return std::nullopt;
  DoorRoute out{*door, {search.route().rbegin(), search.route().rend()}};
  return out;
}
