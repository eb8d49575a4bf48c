#include "config/core/config_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/core/scene_list.h"
#include "config/core/table_reader.h"
#include "config/core/temp_assets.h"
#include "runtime/status.h"
#include "support/test_host.h"

namespace {

struct HelpRow {
  int32_t id = 0;
  std::string text;
  FIELDS(id, text)
};
using HelpTable = std::map<int32_t, HelpRow>;

struct SceneRec {
  int32_t scene_id = 0;
  std::string name;
  FIELDS(scene_id, name)
};

std::shared_ptr<const HelpTable> g_story_list;  // stands in for the story module's global

class ConfigManagerTest : public TestHost {
 protected:
  ConfigManagerTest() : registry(assets.root()) {
    RegisterTable<HelpTable>(registry, "scripts/config/auto_new/helper_auto");
    registry.Register("scripts/config/auto_new/story_auto", [this](const ModuleSource& src, std::string& error) {
      ++story_runs;
      HelpTable t;
      if (!table_reader::ReadFile(src.file, t, error)) return ModuleValue();
      g_story_list = std::make_shared<const HelpTable>(std::move(t));
      return ModuleValue::LoadedMark();
    });
    // A scene module leaves its record under the id it names, as the scene tables do.
    registry.RegisterPrefix("scripts/config/scenes/scene_", [this](const ModuleSource& src, std::string& error) {
      ++scene_runs[src.path];
      SceneRec rec;
      if (!table_reader::ReadFile(src.file, rec, error)) return ModuleValue();
      Config.scenes[rec.scene_id] = ModuleValue::Table(std::make_shared<const SceneRec>(rec));
      return ModuleValue::LoadedMark();
    });
    assets.Write("scripts/config/auto_new/helper_auto", R"({"1": {"id": 1, "text": "帮助"}})");
    assets.Write("scripts/config/auto_new/story_auto", R"({"1": {"id": 1, "text": "序章"}})");
    for (int id : {1, 2, 3}) assets.Write(ConfigManager::ScenePath(id), Str(R"({"scene_id": )", id, R"(, "name": "s"})"));
    // Scene 3's module names another scene: it leaves no record of its own.
    assets.Write(ConfigManager::ScenePath(3), R"({"scene_id": 99, "name": "x"})");
    Config_scenelist = {{1, SceneListRow{1, "一", 1, 0, 0, 0}}, {3, SceneListRow{3, "三", 3, 0, 0, 0}},
                        {4, SceneListRow{4, "四", 4, 0, 0, 0}}};
    Config.scenes.clear();
    g_story_list.reset();
    manager = std::make_unique<ConfigManager>();
  }
  ~ConfigManagerTest() override {
    manager.reset();
    Config_scenelist.clear();
    Config.scenes.clear();
    g_story_list.reset();
  }
  // Whole-second frames keep the clock exact, so the sweep lands on whole seconds too.
  void AdvanceTo(double t) {
    while (Now() < t - 1e-9) Step(1.0);
  }
  std::shared_ptr<const HelpTable> Helper() { return manager->GetAutoConfig("helper_auto").As<HelpTable>(); }

  TempAssets assets;
  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> manager;
  int story_runs = 0;
  std::map<std::string, int> scene_runs;
};

TEST_F(ConfigManagerTest, IdleTablesAreDroppedAfterMoreThan120Seconds) {
  auto first = Helper();
  ASSERT_NE(first, nullptr);
  AdvanceTo(100);
  EXPECT_EQ(Helper(), first);  // 100 s later: the cached object, refreshed
  AdvanceTo(225);              // 125 s after the last request
  auto again = Helper();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);  // loaded again: a new object ...
  EXPECT_EQ(again->at(1).text, "帮助");
  EXPECT_EQ(first->at(1).text, "帮助");  // ... and the old one stays readable for its holder
}

TEST_F(ConfigManagerTest, AnEntryLastUsedExactly120SecondsBeforeASweepSurvivesIt) {
  AdvanceTo(5);
  ASSERT_NE(Helper(), nullptr);
  AdvanceTo(125);
  EXPECT_EQ(manager->cfg_list().count("scripts/config/auto_new/helper_auto"), 1u);
  AdvanceTo(126);
  EXPECT_EQ(manager->cfg_list().count("scripts/config/auto_new/helper_auto"), 0u);
  EXPECT_FALSE(registry.IsLoaded("scripts/config/auto_new/helper_auto"));
}

TEST_F(ConfigManagerTest, SceneListGatesTheSceneTables) {
  for (long long id : {2LL, 0LL, -1LL, 1LL << 40}) EXPECT_FALSE(manager->GetSceneConfig(id)) << id;
  EXPECT_EQ(scene_runs.count(ConfigManager::ScenePath(2)), 0u);  // its module exists but is never run

  auto rec = manager->GetSceneConfigAs<SceneRec>(1);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->scene_id, 1);
  EXPECT_EQ(Config.scenes.count(1), 0u);  // the record lives only in the cache
  EXPECT_EQ(manager->GetSceneConfigAs<SceneRec>(1), rec);

  AdvanceTo(122);
  EXPECT_TRUE(manager->scene_cfg_list().empty());
  EXPECT_EQ(Config.scenes.count(1), 0u);
  EXPECT_FALSE(registry.IsLoaded(ConfigManager::ScenePath(1)));
  auto reloaded = manager->GetSceneConfigAs<SceneRec>(1);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, rec);
  EXPECT_EQ(reloaded->scene_id, rec->scene_id);
  EXPECT_EQ(scene_runs[ConfigManager::ScenePath(1)], 2);
}

TEST_F(ConfigManagerTest, SceneModulesThatYieldNoRecordOrAreMissing) {
  // Scene 3's module stores no record under 3: nothing, and it is not run a second time.
  EXPECT_FALSE(manager->GetSceneConfig(3));
  EXPECT_FALSE(manager->GetSceneConfig(3));
  EXPECT_EQ(scene_runs[ConfigManager::ScenePath(3)], 1);
  Config.scenes.clear();

  // Scene 4 is listed but its module file is missing: nothing cached, and a later request retries.
  EXPECT_FALSE(manager->GetSceneConfig(4));
  EXPECT_TRUE(LogHas("scene_4.json"));
  assets.Write(ConfigManager::ScenePath(4), R"({"scene_id": 4, "name": "四"})");
  auto rec = manager->GetSceneConfigAs<SceneRec>(4);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->name, "四");
}

TEST_F(ConfigManagerTest, StoryListOutlivesTheExpiryOfItsModule) {
  ModuleValue v = manager->GetAutoConfig("story_auto");
  EXPECT_TRUE(v.is_loaded_mark());
  auto stories = g_story_list;
  ASSERT_NE(stories, nullptr);
  AdvanceTo(122);
  EXPECT_TRUE(manager->cfg_list().empty());
  ASSERT_EQ(g_story_list, stories);  // the global stays as it is after the drop
  EXPECT_EQ(g_story_list->at(1).text, "序章");
  EXPECT_TRUE(manager->GetAutoConfig("story_auto").is_loaded_mark());
  EXPECT_EQ(story_runs, 2);
  EXPECT_NE(g_story_list, stories);  // replaced by an equal table
  EXPECT_EQ(g_story_list->at(1).text, "序章");
}

TEST_F(ConfigManagerTest, ClearConfigByLoadForcesTheNextRequestToReadTheModule) {
  auto first = Helper();
  ASSERT_TRUE(manager->GetSceneConfig(1));
  assets.Write("scripts/config/auto_new/helper_auto", R"({"1": {"id": 1, "text": "新"}})");
  manager->ClearConfigByLoad("scripts/config/auto_new/helper_auto");
  EXPECT_EQ(manager->cfg_list().size(), 0u);
  EXPECT_EQ(manager->scene_cfg_list().size(), 1u);  // scene entries are not touched
  EXPECT_EQ(Helper()->at(1).text, "新");
  EXPECT_EQ(first->at(1).text, "帮助");

  // A path never asked for through the manager: only its registry record goes.
  ASSERT_TRUE(registry.Require("scripts/config/auto_new/story_auto"));
  manager->ClearConfigByLoad("scripts/config/auto_new/story_auto");
  EXPECT_FALSE(registry.IsLoaded("scripts/config/auto_new/story_auto"));
  EXPECT_EQ(manager->cfg_list().size(), 1u);
}

TEST_F(ConfigManagerTest, MissingModulesYieldNothingAndAreTriedAgain) {
  EXPECT_FALSE(manager->GetAutoConfig("no_such_table"));
  EXPECT_TRUE(LogHas("scripts/config/auto_new/no_such_table not found"));
  assets.Remove("scripts/config/auto_new/helper_auto");
  EXPECT_EQ(Helper(), nullptr);
  EXPECT_TRUE(manager->cfg_list().empty());
  assets.Write("scripts/config/auto_new/helper_auto", R"({"2": {"id": 2, "text": "再"}})");
  ASSERT_NE(Helper(), nullptr);
  EXPECT_EQ(Helper()->at(2).text, "再");
  EXPECT_FALSE(ConfigManager::GetPlistConfig("anything"));
}

TEST_F(ConfigManagerTest, ASecondInstanceThrowsAndTheFirstStaysInCharge) {
  ASSERT_NE(Helper(), nullptr);
  try {
    ConfigManager second;
    ADD_FAILURE() << "a second instance was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[ConfigManager] attempt to create singleton twice!");
  }
  EXPECT_EQ(ConfigManager::Instance, manager.get());
  AdvanceTo(122);  // the first one's sweep still runs
  EXPECT_TRUE(manager->cfg_list().empty());
}

TEST_F(ConfigManagerTest, DeletionStopsTheSweepAndKeepsTheRegistry) {
  ASSERT_NE(Helper(), nullptr);
  manager.reset();
  EXPECT_EQ(ConfigManager::Instance, nullptr);
  AdvanceTo(200);
  EXPECT_TRUE(registry.IsLoaded("scripts/config/auto_new/helper_auto"));
}

}  // namespace
