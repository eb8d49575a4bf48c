/*
 * Checks one scene table or a whole catalogue and returns the problems as texts, going on after a
 * problem wherever the rest can still be judged. The catalogue check fetches a record per id, runs
 * the single-table check on it and notes which scenes an NPC id stands in; the sharing rule is
 * judged after that loop, when the sets are complete. The door checks use the same lookup for
 * target scenes, so even a single table needs a lookup that reaches its neighbours.
 */
#include "config/scenes/scene_validator.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "base/text.h"

namespace {

// Puts the scene prefix before each message. It holds a reference to the caller's list, so it must
// not outlive that list.
class Checker {
 public:
  Checker(int32_t scene_id, std::vector<std::string>& out) : scene_id_(scene_id), out_(out) {}

  template <class... A>
  void Fail(const A&... a) { out_.push_back(Str("scene ", scene_id_, ": ", a...)); }

 private:
  int32_t scene_id_;
  std::vector<std::string>& out_;
};

// An empty name passes. Otherwise at least one digit must stand before the extension: "101.mp3"
// passes, while ".mp3" fails on its size and "a1.mp3" on its first character.
bool IsMusicName(const std::string& m) {
  if (m.empty()) return true;
  constexpr std::string_view ext = ".mp3";
  if (m.size() <= ext.size() || m.compare(m.size() - ext.size(), ext.size(), ext) != 0) return false;
  return std::all_of(m.begin(), m.end() - ext.size(), [](char c) { return c >= '0' && c <= '9'; });
}

// Integer division turns pixels into tile counts: with the default tiles a 1280 x 640 map has 1280
// / 64 = 20 columns and 640 / 32 = 20 rows, so x and y run from 0 to 19. The tile sizes must not
// be 0. With positive tile sizes, a map of zero or negative size contains no tile, so its NPCs and
// doors are reported too.
bool Inside(const SceneRecord& r, int32_t x, int32_t y, const SceneCheckOptions& opt) {
  return x >= 0 && y >= 0 && x < r.width / opt.tile_width && y < r.height / opt.tile_height;
}

}  // namespace

std::vector<std::string> ValidateSceneRecord(int32_t scene_id, const SceneRecord& rec, const SceneLookup& lookup,
                                             const SceneCheckOptions& opt) {
  std::vector<std::string> out;
  Checker c(scene_id, out);
  const bool full = IsFullFormScene(scene_id);

  if (rec.id != scene_id) c.Fail("id is ", rec.id);
  if (rec.name.empty()) c.Fail("name is empty");
  if (rec.width <= 0 || rec.height <= 0 || rec.width % 64 || rec.height % 64)
    c.Fail("size ", rec.width, " x ", rec.height, " is not a positive multiple of 64");
  if (rec.entry_point.x != 0 || rec.entry_point.y != 0)
    c.Fail("entry_point is (", rec.entry_point.x, ", ", rec.entry_point.y, ")");
  if (!rec.monsters.empty()) c.Fail("monsters is not empty");
  if (!rec.gathers.empty()) c.Fail("gathers is not empty");
  if (!rec.decorations.empty()) c.Fail("decorations is not empty");
  if (rec.music && !IsMusicName(*rec.music)) c.Fail("music \"", *rec.music, "\" is not a number with .mp3");
  if (rec.scenezz && *rec.scenezz != 0) c.Fail("scenezz is ", *rec.scenezz);
  if (rec.autoFight && *rec.autoFight != 0 && *rec.autoFight != 1) c.Fail("autoFight is ", *rec.autoFight);
  if (full) {
    if (!rec.music) c.Fail("music is missing");
    if (!rec.scenezz) c.Fail("scenezz is missing");
    if (!rec.autoFight) c.Fail("autoFight is missing");
  }
  for (const SceneNpc& n : rec.npcs)
    if (!Inside(rec, n.x, n.y, opt)) c.Fail("npc ", n.npc_id, " at (", n.x, ", ", n.y, ") is outside the map");

  // The checks below read the door header, so a record without one ends here with the problems
  // found so far.
  if (!rec.doors) {
    c.Fail("has no door table");
    return out;
  }
  const SceneDoorHeader& h = *rec.doors;
  if (h.scene_id != scene_id) c.Fail("doors.scene_id is ", h.scene_id);
  if (h.scene_name != rec.name) c.Fail("doors.scene_name \"", h.scene_name, "\" differs from the name");
  if (h.door_count != static_cast<int32_t>(h.door_list.size()))
    c.Fail("door_count is ", h.door_count, " for ", h.door_list.size(), " doors");

  for (size_t i = 0; i < h.door_list.size(); ++i) {
    const SceneDoor& d = h.door_list[i];
    // Messages count doors from 1.
    const auto n = i + 1;
    if (!Inside(rec, d.x, d.y, opt)) c.Fail("door ", n, " at (", d.x, ", ", d.y, ") is outside the map");
    if (d.maphide && *d.maphide != 0 && *d.maphide != 1) c.Fail("door ", n, " has maphide ", *d.maphide);
    if (d.to_scene_id <= 0) {
      c.Fail("door ", n, " has no target scene");
      continue;
    }
    if (full && d.to_scene_id == scene_id) c.Fail("door ", n, " leads into its own scene");
    // A door back into the same scene is checked against the record in hand, without a lookup. For
    // other targets this shared pointer keeps the record alive while t points at it. An empty
    // lookup makes such targets count as having no table.
    std::shared_ptr<const SceneRecord> target =
        d.to_scene_id == scene_id ? nullptr : (lookup ? lookup(d.to_scene_id) : nullptr);
    const SceneRecord* t = d.to_scene_id == scene_id ? &rec : target.get();
    if (!t) {
      c.Fail("door ", n, " leads to scene ", d.to_scene_id, ", which has no table");
      continue;
    }
    if (d.to_scene_name != t->name)
      c.Fail("door ", n, " names its target \"", d.to_scene_name, "\", the target is \"", t->name, "\"");
    if (!Inside(*t, d.to_x, d.to_y, opt))
      c.Fail("door ", n, " arrives at (", d.to_x, ", ", d.to_y, "), outside scene ", d.to_scene_id);
    // Arriving on (or next to) a door of the target would bounce the role straight on.
    if (full && t != &rec && t->doors) {
      for (const SceneDoor& td : t->doors->door_list) {
        // The distance is the larger of the two axis differences, so below 2 means the door's tile
        // or one of its eight neighbours. Arriving at (10, 10) with a door at (11, 9) gives 1 and
        // is reported; a door at (12, 10) gives 2 and passes.
        if (std::max(std::abs(td.x - d.to_x), std::abs(td.y - d.to_y)) < 2) {
          c.Fail("door ", n, " arrives at (", d.to_x, ", ", d.to_y, "), next to the door at (", td.x, ", ", td.y,
                 ") of scene ", d.to_scene_id);
          break;
        }
      }
    }
  }
  return out;
}

std::vector<std::string> ValidateSceneCatalogue(const std::vector<int32_t>& ids, const SceneLookup& lookup,
                                                const SceneCheckOptions& opt) {
  std::vector<std::string> out;
  std::map<int32_t, std::set<int32_t>> npc_scenes;  // npc id -> scenes it stands in
  for (int32_t id : ids) {
    std::shared_ptr<const SceneRecord> rec = lookup ? lookup(id) : nullptr;
    if (!rec) {
      out.push_back(Str("scene ", id, ": has no table"));
      continue;
    }
    auto problems = ValidateSceneRecord(id, *rec, lookup, opt);
    out.insert(out.end(), problems.begin(), problems.end());
    // The set counts a scene once, however many times the NPC stands in it.
    for (const SceneNpc& n : rec->npcs) npc_scenes[n.npc_id].insert(id);
  }
  for (const auto& [npc_id, scenes] : npc_scenes) {
    // Sharing an NPC is a problem as soon as one of its scenes is full-form; other scenes may
    // share freely. The message goes under the lowest scene id, which need not be the full-form
    // one: an NPC in scenes 3 and 44 is reported for scene 3.
    const bool in_full = std::any_of(scenes.begin(), scenes.end(), IsFullFormScene);
    if (in_full && scenes.size() > 1)
      out.push_back(Str("scene ", *scenes.begin(), ": npc ", npc_id, " stands in ", scenes.size(), " scenes"));
  }
  return out;
}
