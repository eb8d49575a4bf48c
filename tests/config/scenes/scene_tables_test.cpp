/*
 * Checks the shipped scene files against the catalogue, the client scene list and some known
 * records, and checks the catalogue validator itself on small scenes built in memory. Tests that
 * open shipped records go through a ShippedSceneLookup of their own. The validator returns its
 * findings as lines of text, so a sound catalogue is an empty list, and a broken fixture is
 * recognised by a piece of the expected line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/scenes/scene_files.h"
#include "config/scenes/scene_validator.h"
#include "support/test_paths.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(SceneTables, EveryShippedTablePassesTheChecks) {
  auto problems = ValidateSceneCatalogue(SceneCatalogueIds(), ShippedSceneLookup());
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(SceneTables, FilesOnDiskAreTheCatalogue) {
  EXPECT_EQ(SceneCatalogueIds().size(), 496u);
  // Both lists are compared in order. The ids from disk are sorted, so the catalogue must be
  // ascending too; an extra file, a missing one or a repeated id fails here.
  EXPECT_EQ(ShippedSceneFileIds(), SceneCatalogueIds());
}

// Door targets must be served by the loader, so the client scene list needs them all.
TEST(SceneTables, DoorTargetsAreCatalogueScenes) {
  auto lookup = ShippedSceneLookup();
  const auto& ids = SceneCatalogueIds();
  const std::set<int32_t> catalogue(ids.begin(), ids.end());
  // Many doors lead to the same scene; the sets keep each target once, so a bad one is reported
  // once.
  std::set<int32_t> targets, full_form_targets_outside;
  for (int32_t id : ids) {
    auto rec = lookup(id);
    // The loop below goes through both pointers, so a scene without a record or door table must
    // end the test here.
    ASSERT_TRUE(rec && rec->doors) << id;
    for (const SceneDoor& d : rec->doors->door_list) {
      targets.insert(d.to_scene_id);
      if (IsFullFormScene(id) && !IsFullFormScene(d.to_scene_id)) full_form_targets_outside.insert(d.to_scene_id);
    }
  }
  for (int32_t t : targets) EXPECT_TRUE(catalogue.count(t)) << "door target " << t;
  // The match is exact in both directions: a full-form scene gaining a door to another scene
  // outside that form fails, and so does losing the last such door to one of these six.
  EXPECT_EQ(full_form_targets_outside, (std::set<int32_t>{1, 2, 3, 4, 123, 124}));
}

// The scene list ships with the configuration core and must gate in every scene that has a
// table; a tree without it is broken, not exempt.
TEST(SceneTables, ClientSceneListHoldsEveryTable) {
  const auto path = std::filesystem::path(test_paths::AssetsDir()) / "scripts/config/config_map.json";
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is not shipped";
  std::ifstream in(path);
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into a test failure.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << path;
  // The list may stand under its global name or be the whole file; from here on j is the list
  // itself.
  if (j.is_object() && j.contains("Config_scenelist")) j = j["Config_scenelist"];
  std::set<int32_t> listed;
  if (j.is_object()) {
    // A row's own id goes before its key: {"7": {"id": 12}} lists 12, while {"7": {}} lists 7. A
    // key that has to serve as the id must start with a number, or stoi throws.
    for (auto it = j.begin(); it != j.end(); ++it)
      listed.insert(it->is_object() && it->contains("id") ? (*it)["id"].get<int32_t>() : std::stoi(it.key()));
  } else if (j.is_array()) {
    // Rows of an array have no key to fall back on, so one without an id adds nothing.
    for (const auto& row : j)
      if (row.is_object() && row.contains("id")) listed.insert(row["id"].get<int32_t>());
  }
  for (int32_t id : SceneCatalogueIds()) EXPECT_TRUE(listed.count(id)) << "scene list lacks " << id;
  EXPECT_TRUE(listed.count(2)) << "the main city, the one scene where the festival fireworks play";
}

TEST(SceneTables, AbsentFieldsReadAsAbsent) {
  auto lookup = ShippedSceneLookup();
  // These test presence and not the value: an optional holding an empty text or 0 would still
  // count as true and fail.
  EXPECT_FALSE(lookup(140)->music);
  EXPECT_FALSE(lookup(13)->autoFight);
  EXPECT_FALSE(lookup(132)->scenezz);
  EXPECT_EQ(lookup(5)->music, "1003.mp3");

  struct DoorCase {
    int32_t scene;
    // Counted from 0, while the failure message counts from 1: DoorCase{11, 2, false} is reported
    // as "11 door 3".
    size_t index;
    bool drawn;
  };
  // 15's door has no maphide (drawn); 11's two doors share a tile and are both hidden; in 5 the
  // hidden door to 123 comes before the shown door to 2 on the same tile.
  for (const DoorCase& c : {DoorCase{15, 0, true}, DoorCase{194, 0, true}, DoorCase{11, 1, false},
                            DoorCase{11, 2, false}, DoorCase{5, 1, false}, DoorCase{5, 2, true}}) {
    // The reference outlives the pointer returned by this call because the lookup's cache keeps
    // the record; at() throws if the scene has fewer doors than the case expects.
    const SceneDoor& d = lookup(c.scene)->doors->door_list.at(c.index);
    EXPECT_EQ(d.IsDrawnOnMap(), c.drawn) << c.scene << " door " << c.index + 1;
  }
  EXPECT_FALSE(lookup(15)->doors->door_list[0].maphide);
}

TEST(SceneTables, RebirthHallNpcsStandInTierOrder) {
  // The lookup and its cache are gone after this line; rec alone keeps the record, and npcs below
  // refers into it.
  auto rec = ShippedSceneLookup()(565);
  ASSERT_TRUE(rec);
  const auto& npcs = rec->npcs;
  ASSERT_EQ(npcs.size(), 10u);
  // The position decides the id: the first is 234 and the tenth, at i = 9, is 243.
  for (size_t i = 0; i < npcs.size(); ++i) EXPECT_EQ(npcs[i].npc_id, 234 + static_cast<int32_t>(i));
  EXPECT_EQ(std::make_pair(npcs[0].x, npcs[0].y), std::make_pair(14, 19));
  EXPECT_EQ(std::make_pair(npcs[2].x, npcs[2].y), std::make_pair(18, 13));
  EXPECT_EQ(std::make_pair(npcs[9].x, npcs[9].y), std::make_pair(24, 24));
}

// Each case breaks one thing in a sound two-scene catalogue (44 <-> 2 is not a shipped pair; the
// ids are chosen so that 44 is a full-form scene and 2 is not).
TEST(SceneValidator, ReportsEachBrokenInvariant) {
  struct Case {
    const char* what;
    // full is scene 44 and other is scene 2, fresh for each case, so one case's damage never
    // reaches the next.
    void (*breakIt)(SceneRecord& full, SceneRecord& other);
    const char* expect;
  };
  const Case cases[] = {
      {"id", [](SceneRecord& f, SceneRecord&) { f.id = 45; }, "scene 44: id is 45"},
      {"header id", [](SceneRecord& f, SceneRecord&) { f.doors->scene_id = 2; }, "doors.scene_id is 2"},
      {"header name", [](SceneRecord& f, SceneRecord&) { f.doors->scene_name = "别处"; }, "differs from the name"},
      {"door count", [](SceneRecord& f, SceneRecord&) { f.doors->door_count = 3; }, "door_count is 3 for 1 doors"},
      {"target name", [](SceneRecord& f, SceneRecord&) { f.doors->door_list[0].to_scene_name = "别处"; },
       "the target is \"乙城\""},
      {"no target table", [](SceneRecord& f, SceneRecord&) { f.doors->door_list[0].to_scene_id = 99; },
       "leads to scene 99, which has no table"},
      {"no target", [](SceneRecord& f, SceneRecord&) { f.doors->door_list[0].to_scene_id = 0; },
       "door 1 has no target scene"},
      {"own scene", [](SceneRecord& f, SceneRecord&) {
         // The name changes along with the id, so that the door still names its target rightly and
         // only the target itself is at fault.
         f.doors->door_list[0].to_scene_id = 44;
         f.doors->door_list[0].to_scene_name = f.name;
       }, "door 1 leads into its own scene"},
      {"arrival on a door", [](SceneRecord& f, SceneRecord& o) {
         // Scene 2's door stands at (3, 4), so the arrival becomes (4, 4), one tile beside it.
         f.doors->door_list[0].to_x = o.doors->door_list[0].x + 1;
         f.doors->door_list[0].to_y = o.doors->door_list[0].y;
       }, "next to the door at (3, 4) of scene 2"},
      {"arrival outside", [](SceneRecord& f, SceneRecord&) { f.doors->door_list[0].to_x = 40; },
       "arrives at (40, 10), outside scene 2"},
      {"door outside", [](SceneRecord& f, SceneRecord&) { f.doors->door_list[0].y = 64; }, "is outside the map"},
      {"missing music", [](SceneRecord& f, SceneRecord&) { f.music.reset(); }, "music is missing"},
      {"music form", [](SceneRecord& f, SceneRecord&) { f.music = "../x.mp3"; }, "is not a number with .mp3"},
      {"entry point", [](SceneRecord& f, SceneRecord&) { f.entry_point.x = 1; }, "entry_point is (1, 0)"},
      {"size", [](SceneRecord& f, SceneRecord&) { f.width = 2500; }, "is not a positive multiple of 64"},
      {"no door table", [](SceneRecord& f, SceneRecord&) { f.doors.reset(); }, "has no door table"},
      {"shared npc", [](SceneRecord& f, SceneRecord& o) {
         f.npcs.push_back(SceneNpc{7, "守卫", 1, 1});
         o.npcs.push_back(SceneNpc{7, "守卫", 1, 1});
       }, "npc 7 stands in 2 scenes"},
  };
  for (const Case& c : cases) {
    SceneRecord full = MakeScene(44, "甲境"), other = MakeScene(2, "乙城");
    AddDoor(full, 5, 5, 2, "乙城", 10, 10);
    AddDoor(other, 3, 4, 44, "甲境", 20, 20);
    // The records are captured by reference and copied into new shared pointers on each call, so
    // the second call sees what breakIt changed.
    auto check = [&] {
      return ValidateSceneCatalogue({44, 2}, MapLookup({{44, std::make_shared<SceneRecord>(full)},
                                                        {2, std::make_shared<SceneRecord>(other)}}));
    };
    // The untouched pair has to pass first; otherwise the expected line could come from the
    // fixture and not from the break.
    ASSERT_TRUE(check().empty()) << Joined(check());
    c.breakIt(full, other);
    auto problems = check();
    // One break may bring several lines, so the expected text only has to appear somewhere among
    // them.
    EXPECT_NE(Joined(problems).find(c.expect), std::string::npos) << c.what << ":\n" << Joined(problems);
  }
}

// Scene 318 may do what is reported for 44 above: lack its music, and have a door into itself that
// arrives at (6, 5), right beside that door at (5, 5).
TEST(SceneValidator, EarlierScenesMayLeaveFieldsOutAndDoorIntoThemselves) {
  SceneRecord rec = MakeScene(318, "迷魂塔");
  rec.music.reset();
  rec.autoFight.reset();
  rec.scenezz.reset();
  AddDoor(rec, 5, 5, 318, "迷魂塔", 6, 5);
  rec.doors->door_list[0].maphide.reset();
  auto problems = ValidateSceneCatalogue({318}, MapLookup({{318, std::make_shared<SceneRecord>(rec)}}));
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
