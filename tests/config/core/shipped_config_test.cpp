// The shipped start-up and configuration modules, read through their real loaders.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/settings.h"
#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/core/scene_list.h"
#include "config/core/startup_config.h"
#include "config/core/temp_assets.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Each test gets its own registry over the shipped assets directory. The key is set before a test
// can load the start-up configuration, and the destructor resets the settings so that it does not
// reach the next test.
class ShippedConfigTest : public TestHost {
 protected:
  ShippedConfigTest() {
    RegisterConfigCoreModules(registry);
    Settings::Reset({{"login_verify_key", kKey}});
  }
  ~ShippedConfigTest() override { Settings::Reset(); }
  // Optional so that a test can destroy it and build another registry in its place. It is declared
  // before registry, which binds to its contents; after shipped.reset() that reference dangles and
  // must not be used.
  std::optional<ModuleRegistry> shipped{std::in_place, test_paths::AssetsDir()};
  ModuleRegistry& registry = *shipped;
};

TEST_F(ShippedConfigTest, StartupSwitchesOfThisBuild) {
  ASSERT_TRUE(LoadStartupConfig(registry));
  EXPECT_TRUE(USE_SDK);
  EXPECT_EQ(SDK_CHANNEL, "morvash");
  EXPECT_FALSE(IS_EXAMINE);
  EXPECT_FALSE(NEW_USE_CHAT_SDK);
  EXPECT_FALSE(NEW_USE_YAYA_SDK);
  EXPECT_FALSE(NEW_USE_YAYA_CHAT);
  EXPECT_EQ(LOGIN_VERIFY_KEY.value(), kKey);
  EXPECT_FALSE(LogHas(kKey));
}

TEST_F(ShippedConfigTest, RealTimeVoiceStaysOffAndABadKeyIsReportedWithoutItsValue) {
  TempAssets assets;
  // All three switches are true in the planted file. IS_EXAMINE coming through shows that the file
  // was read, so the other two end up false because the load overrides them, not because the file
  // was missed.
  assets.Write("scripts/config", R"({"NEW_USE_YAYA_SDK": true, "NEW_USE_YAYA_CHAT": true, "IS_EXAMINE": true})");
  shipped.reset();  // one registry at a time: this one reads the planted assets
  ModuleRegistry local(assets.root());
  RegisterConfigCoreModules(local);
  // This value is 32 characters long, so it fails on its characters alone: capitals, hyphens and
  // letters past f. The load still returns true, and the log line names the setting without the
  // value.
  Settings::Reset({{"login_verify_key", "0123456789ABCDEF-not-a-valid-key"}});
  ASSERT_TRUE(LoadStartupConfig(local));
  EXPECT_TRUE(IS_EXAMINE);
  EXPECT_FALSE(NEW_USE_YAYA_SDK);
  EXPECT_FALSE(NEW_USE_YAYA_CHAT);
  EXPECT_TRUE(LogHas("setting login_verify_key is not 32 lowercase hexadecimal characters"));
  EXPECT_FALSE(LogHas("not-a-valid-key"));
  // One case for each way to fail: no text, 31 digits, and 32 characters ending in g, which is not
  // a hexadecimal digit.
  for (const char* key : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdeg"})
    EXPECT_FALSE(build_settings::IsValidVerifyKey(key)) << key;
  EXPECT_TRUE(build_settings::IsValidVerifyKey(kKey));
  // The switch is a global that outlives the local registry, so it is put back for tests that run
  // later.
  IS_EXAMINE = false;
}

TEST_F(ShippedConfigTest, ConfigurationListOrder) {
  std::vector<std::string> list = ConfigListPaths(registry);
  // Asserted, since the checks below index up to 42. They pin exact positions: an entry added or
  // removed earlier in the list shifts them.
  ASSERT_GE(list.size(), 43u);
  EXPECT_EQ(list[0], "scripts/config/config_chatfilter");
  EXPECT_EQ(list[3], "scripts/config/config_other");
  EXPECT_EQ(list[6], "scripts/config/config_map");  // the scene gate is in place before any scene table
  EXPECT_EQ(list[7], "scripts/config/config_guaji");
  EXPECT_EQ(list[8], "scripts/config/config_skill");
  EXPECT_EQ(list[9], "scripts/config/server/language/Zh-CN/AchieveName");
  EXPECT_EQ(list[42], "scripts/config/server/language/Zh-CN/NpcTitle");
}

TEST_F(ShippedConfigTest, SceneList) {
  ASSERT_TRUE(registry.Require("scripts/config/config_map"));
  EXPECT_GE(Config_scenelist.size(), 450u);
  for (int id = 1; id <= 23; ++id) {
    const SceneListRow* row = FindSceneListRow(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->res_id, id);
    EXPECT_EQ(row->res_x + row->res_y + row->sceneType, 0);
  }
  // A row repeats its map key as id, and the two must agree. res_id is a key of this same list: a
  // row may use another scene's art, but only if that scene has a row.
  for (const auto& [id, row] : Config_scenelist) {
    EXPECT_EQ(row.id, id);
    EXPECT_FALSE(row.name.empty()) << id;
    EXPECT_NE(FindSceneListRow(row.res_id), nullptr) << id << " draws art " << row.res_id << " of no listed scene";
    // The shipped scenes end at 567; 1500, the three-versus-three arena on the arena's map, is ours.
    EXPECT_TRUE(id <= 567 || id == 1500) << id;
  }
  EXPECT_EQ(FindSceneListRow(0), nullptr);
  EXPECT_EQ(FindSceneListRow(-3), nullptr);
  Config_scenelist.clear();
}

TEST_F(ShippedConfigTest, TuningValues) {
  ASSERT_TRUE(registry.Require("scripts/config/config_other"));
  const ConfigOther& c = Config;
  EXPECT_EQ(c.TaskGuideLevel, 150);
  EXPECT_EQ(c.AutoTaskLevel, 140);
  EXPECT_EQ(c.SpecialMainTask.at(2), (std::vector<int32_t>{7, 1, 59, 85}));
  EXPECT_EQ(c.SpecialMainTask.at(5), (std::vector<int32_t>{126, 1, 65, 77}));
  EXPECT_EQ(c.SpecialHandleMainTask.at(36), (std::vector<int32_t>{171, 2}));
  EXPECT_EQ(c.Other.sendMailMoney, 40);
  EXPECT_EQ(c.Other.showShengJia, 2);
  EXPECT_EQ(c.CanNotAutoFight.size(), 7u);
  EXPECT_TRUE(c.CanNotAutoFight.at(17));
  EXPECT_EQ(c.CanNotAutoFight.count(16), 0u);
  for (int item : {3, 6, 71, 110, 121, 156, 163, 216}) EXPECT_EQ(c.AutoUseItemCommon.count(item), 1u) << item;
  for (int item : {7, 157, 213}) EXPECT_EQ(c.AutoUseItemCommon.count(item), 0u) << item;
  EXPECT_EQ(c.MainCitySceneId.size(), 3u);
  EXPECT_EQ(c.CRISIS_REMIND_PER, 30);
  EXPECT_TRUE(c.AutoUseItem.empty());
  // The cross-server village's rewards, item rows the village tab draws.
  ASSERT_EQ(c.CrossVillageReward.size(), 4u);
  for (const auto& r : c.CrossVillageReward) EXPECT_GT(r.count, 0) << r.id;
  // The scene tables keep their positions inside their scenes only with tiles this small.
  EXPECT_GT(c.SCENE_TILE_WIDTH, 0);
  EXPECT_LE(c.SCENE_TILE_WIDTH, 66);
  EXPECT_GT(c.SCENE_TILE_HEIGHT, 0);
  EXPECT_LE(c.SCENE_TILE_HEIGHT, 33);
}

// The readers keep the later of two entries with one key, so a key written twice in one object
// (two merged edits of one text section, say) loses a text without a word. No shipped file
// repeats a key.
TEST(ShippedJsonFiles, NoObjectRepeatsAKey) {
  using Event = nlohmann::json::parse_event_t;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test_paths::AssetsDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::set<std::string>> objects;
    std::vector<std::string> repeated;
    // The parsed value no longer shows a repeat, so keys are checked as the parser meets them.
    // objects is a stack with one key set for each open object: {"a": {"a": 1}} puts the two keys
    // in different sets and passes, while in {"a": 1, "a": 2} the second insert fails and the key
    // is noted. Returning true keeps every value, so a discarded result can only mean bad JSON.
    const nlohmann::json::parser_callback_t note = [&](int, Event event, nlohmann::json& parsed) {
      if (event == Event::object_start) objects.emplace_back();
      if (event == Event::object_end && !objects.empty()) objects.pop_back();
      if (event == Event::key && !objects.empty() && !objects.back().insert(parsed.get<std::string>()).second)
        repeated.push_back(parsed.get<std::string>());
      return true;
    };
    // With exceptions off, malformed text gives a discarded value, so the failure names the file
    // and the walk goes on to the next one.
    EXPECT_FALSE(nlohmann::json::parse(text.str(), note, false).is_discarded()) << entry.path();
    EXPECT_TRUE(repeated.empty()) << entry.path() << " repeats " << repeated.front();
    ++files;
  }
  // Without a floor on the count, a walk that met no .json files would pass having checked
  // nothing.
  EXPECT_GT(files, 100);
}

}  // namespace
