// The map boss labels as they ship, with their names from the server scene texts, and the map
// model's two reads: a scene's labels on a day and a boss's tile.
#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "config/core/temp_assets.h"
#include "config/server/map_labels_table.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the boss labels as loaded from the shipped files, then the two lookups over them, then
// what a faulty table logs. A label's name is a key into the SceneName texts, so each load here
// requires that text module before the labels. The lookups are also run on a small table built in
// the test, where the day limits and a repeated scene can be chosen freely. The last test uses a
// registry of its own over temporary files, and the fixture's destructor empties the global for it
// too.
class MapLabelsTableTest : public TestHost {
 protected:
  ~MapLabelsTableTest() override { MapLabels.reset(); }
  // Loads the texts first and the labels second through one registry, which stays in the fixture
  // for the length of the test.
  void LoadShipped() {
    registry_ = ShippedServerRegistry();
    RegisterTextModules(*registry_);
    ASSERT_TRUE(registry_->Require(Str(text_modules::kServerTextDir, "SceneName")));
    // Drops what loading the texts logged, so that an error found below comes from the labels' own
    // load.
    ClearLog();
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kMapLabels)).is_loaded_mark());
    for (const auto& line : logging::Captured())
      if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
    ASSERT_TRUE(MapLabels);
  }
  TextTables texts_;
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(MapLabelsTableTest, ShippedLabels) {
  LoadShipped();
  const MapLabelsTable& t = *MapLabels;
  // The first ten entries: scene, then per label boss, x, y and the name's key.
  struct Label {
    int32_t boss, x, y;
    const char* key;
  };
  const std::pair<int32_t, std::vector<Label>> first[] = {
      {6, {{75, 21, 30, "a00101"}}},
      {9, {{76, 24, 37, "a00102"}}},
      {12, {{77, 32, 39, "a00103"}}},
      {15, {{78, 18, 39, "a00104"}}},
      {18, {{79, 18, 27, "a00105"}}},
      {21, {{80, 12, 27, "a00106"}}},
      {24, {{81, 22, 31, "a00107"}}},
      {25, {{85, 22, 117, "a00178"}, {891, 28, 56, "a00339"}}},
      {26, {{86, 26, 105, "a00179"}, {892, 23, 59, "a00340"}}},
      {27, {{82, 44, 62, "a00108"}, {893, 66, 87, "a00341"}}},
  };
  // Strictly more than the ten listed entries must exist, which also keeps t[i] in range in the
  // loop.
  ASSERT_GT(t.size(), std::size(first));
  for (size_t i = 0; i < std::size(first); ++i) {
    const auto& [scene, labels] = first[i];
    ASSERT_EQ(t[i].sceneId, scene);
    ASSERT_EQ(t[i].labels.size(), labels.size()) << scene;
    for (size_t k = 0; k < labels.size(); ++k) {
      const MapLabel& l = t[i].labels[k];
      EXPECT_EQ(l.BossId, labels[k].boss);
      EXPECT_EQ(std::make_pair(l.x, l.y), std::make_pair(labels[k].x, labels[k].y));
      // The expected name is fetched by key from the loaded texts, so rewording a scene name does
      // not break this check as long as it keeps its "(LV." part.
      EXPECT_EQ(l.name, Lang::Instance->Text("SceneName", labels[k].key));
      EXPECT_NE(l.name.find("(LV."), std::string::npos) << l.name;
      EXPECT_EQ(l.size, 12);
      EXPECT_EQ(l.color, "FF0000");
      EXPECT_EQ(l.filterColor, "000000");
      // In these entries only a second label names a monster: scenes 25 to 27 have one at k = 1,
      // and the first label's field is empty.
      EXPECT_EQ(l.monster, k == 1 ? "zhu_xian" : "");
    }
  }
  std::set<int32_t> scenes;
  // insert() reports false for an id already in the set. Repeats matter because the lookups use
  // only a scene's first entry, so labels under a second one would not be found.
  for (const MapLabelScene& s : t) EXPECT_TRUE(scenes.insert(s.sceneId).second) << "scene " << s.sceneId << " twice";
  bool limited = false;
  for (const MapLabelScene& s : t)
    for (const MapLabel& l : s.labels) limited = limited || l.limitDay.has_value();
  EXPECT_TRUE(limited) << "an entry with limitDay";
}

TEST_F(MapLabelsTableTest, LabelsOfASceneAndBossTiles) {
  LoadShipped();
  const MapLabelsTable& t = *MapLabels;
  std::vector<const MapLabel*> labels = MapBossLabels(t, 25, 1);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->BossId, 85);
  EXPECT_EQ(labels[1]->BossId, 891);
  EXPECT_TRUE(MapBossLabels(t, 2, 1).empty());

  // Boss 2 is limited to days 3 to 7, and scene 40 appears twice with boss 9 only in the second
  // entry.
  auto t2 = RowsFromJson<MapLabelsTable>(R"([
    {"sceneId": 40, "labels": [{"BossId": 1, "x": 1, "y": 2}, {"BossId": 2, "x": 3, "y": 4, "limitDay": [3, 7]},
                               {"BossId": 3, "x": 5, "y": 6}]},
    {"sceneId": 40, "labels": [{"BossId": 9, "x": 9, "y": 9}]}])");
  // Days 2, 3, 7 and 8 sit on both sides of each end of the limit, which shows that both ends are
  // included. Boss 9 is expected on none of them.
  struct Day {
    int32_t day;
    std::vector<int32_t> bosses;
  } days[] = {{2, {1, 3}}, {3, {1, 2, 3}}, {7, {1, 2, 3}}, {8, {1, 3}}};
  for (const Day& d : days) {
    std::vector<int32_t> got;
    for (const MapLabel* l : MapBossLabels(t2, 40, d.day)) got.push_back(l->BossId);
    EXPECT_EQ(got, d.bosses) << d.day;
  }

  using P = std::pair<int32_t, int32_t>;
  EXPECT_EQ(MapBossPos(t, 25, 891), P(28, 56));
  // Boss 891 is in scene 25 and not in 26, so the search stays within the scene asked for. {-1,
  // -1} is the answer for an unknown boss or scene.
  EXPECT_EQ(MapBossPos(t, 26, 891), P(-1, -1));
  EXPECT_EQ(MapBossPos(t, 999, 85), P(-1, -1));
  EXPECT_EQ(MapBossPos(t2, 40, 2), P(3, 4)) << "the tile ignores limitDay";
  EXPECT_EQ(MapBossPos(t2, 40, 9), P(-1, -1)) << "only the scene's first entry";
}

TEST_F(MapLabelsTableTest, MissingNameOrBadDaysAreLogged) {
  TempAssets assets;
  // The raw string needs its own delimiter because the name ends in a parenthesis followed by a
  // quote, which would close a plain raw string early.
  assets.Write(Str(text_modules::kServerTextDir, "SceneName"), R"j({"SceneName": {"a00101": "火焰魔王(LV.70)"}})j");
  assets.Write(ServerModule(server_path::kMapLabels), R"({"MapLabels": [{"sceneId": 6, "labels": [
    {"name": {"Lang": "SceneName", "key": "a00101"}, "BossId": 75, "x": 1, "y": 1},
    {"name": {"Lang": "SceneName", "key": "a00999"}, "BossId": 76, "x": 2, "y": 2, "limitDay": [3]}]}]})");
  ModuleRegistry registry(assets.root());
  RegisterTextModules(registry);
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(Str(text_modules::kServerTextDir, "SceneName")));
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kMapLabels)));
  ASSERT_TRUE(MapLabels);
  ASSERT_EQ((*MapLabels)[0].labels.size(), 2u) << "the labels are kept";
  EXPECT_EQ((*MapLabels)[0].labels[0].name, "火焰魔王(LV.70)");
  EXPECT_EQ((*MapLabels)[0].labels[1].name, "");
  EXPECT_TRUE(LogHas("Lang.SceneName.a00999 has no text"));
  EXPECT_TRUE(LogHas("boss 76 limitDay is not {first, last}"));
  // Boss 76 is left out even on day 3, the one number its limitDay holds: a malformed limit keeps
  // the label in the table but hides it from this lookup.
  EXPECT_EQ(MapBossLabels(*MapLabels, 6, 3).size(), 1u);
}

}  // namespace
