// The NPC teleport tables as they ship and the task tracker's dungeon check.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "config/core/startup_config.h"
#include "config/server/npc_teleport_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Compares the shipped NPC teleport data with rows written out here, then runs the task tracker's
// dungeon check on it. Requiring the module in the constructor fills three global tables, which
// both tests read directly, so the registry is kept for the whole test. The destructor empties
// those globals, since they outlive the fixture and would otherwise carry over into the next test.
class NpcTeleportTablesTest : public TestHost {
 protected:
  // Fatal assertions do not belong in a constructor, so a failed load is only recorded here and
  // the test body still runs.
  NpcTeleportTablesTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kNpcTeleportConfig)).is_loaded_mark());
  }
  ~NpcTeleportTablesTest() override {
    NpcTeleportConfig.reset();
    MainTaskSceneIds.reset();
    NpcTeleSceneIdList.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(NpcTeleportTablesTest, ShippedTables) {
  ASSERT_TRUE(NpcTeleportConfig && MainTaskSceneIds && NpcTeleSceneIdList);
  ASSERT_EQ(NpcTeleportConfig->size(), 2u);
  struct Dest {
    int32_t level, circle;
    const char* need;
    int32_t sid, x, y;
  };
  const std::vector<Dest> groups[] = {
      {{1, 0, "(1级)", 1, 53, 28}, {10, 0, "(10级)", 2, 63, 78}, {40, 0, "(40级)", 3, 136, 130}, {1, 0, "(帮会)", 30, 90, 22}},
      {{40, 0, "(40级)", 10, 40, 64},
       {50, 0, "(50级)", 13, 36, 54},
       {60, 0, "(60级)", 16, 37, 30},
       {70, 0, "(70级)", 19, 18, 24},
       {1, 1, "(一转)", 22, 36, 27},
       {1, 2, "(二转)", 25, 20, 49},
       {1, 4, "(四转)", 28, 33, 106},
       {1, 6, "(六转)", 147, 83, 103},
       {1, 8, "(八转)", 148, 58, 32},
       {1, 8, "(八转)", 149, 13, 106},
       {1, 9, "(九转)", 163, 53, 53},
       {1, 10, "(十转)", 164, 22, 133}},
  };
  for (size_t g = 0; g < 2; ++g) {
    const auto& scenes = (*NpcTeleportConfig)[g].scenes;
    // The sizes must match before the loop, because i indexes both the shipped scenes and the
    // expected rows.
    ASSERT_EQ(scenes.size(), groups[g].size()) << g;
    for (size_t i = 0; i < scenes.size(); ++i) {
      const NpcTeleportScene& s = scenes[i];
      const Dest& d = groups[g][i];
      EXPECT_EQ(s.level, d.level);
      EXPECT_EQ(s.circle, d.circle);
      // The title must be longer than its requirement: "(1级)" alone fails, as a place name has to
      // stand before it.
      EXPECT_TRUE(s.title.ends_with(d.need) && s.title.size() > std::string_view(d.need).size()) << s.title;
      EXPECT_EQ(s.dest.sid, d.sid);
      EXPECT_EQ(std::make_pair(s.dest.x, s.dest.y), std::make_pair(d.x, d.y));
    }
  }

  ASSERT_EQ(MainTaskSceneIds->size(), 77u);
  EXPECT_EQ(MainTaskSceneIds->front(), 470);
  EXPECT_EQ(MainTaskSceneIds->back(), 552);
  // The list is neither sorted nor free of duplicates: it starts at 470, yet holds 2 twice.
  EXPECT_EQ(std::count(MainTaskSceneIds->begin(), MainTaskSceneIds->end(), 2), 2);
  // 542 lies between the first and last id but is absent, so membership needs a lookup, not a
  // range test.
  EXPECT_EQ(std::count(MainTaskSceneIds->begin(), MainTaskSceneIds->end(), 542), 0);

  EXPECT_EQ(*NpcTeleSceneIdList, (NpcTeleSceneIdTable{{7, 107}, {11, 108}, {126, 109}}));
  // Its keys are the NPCs of the special main tasks.
  RegisterConfigCoreModules(*registry_);
  ASSERT_TRUE(registry_->Require("scripts/config/config_other"));
  std::set<int32_t> npcs;
  for (const auto& [task, place] : Config.SpecialMainTask) {
    ASSERT_FALSE(place.empty()) << task;
    // The first element of a place is the NPC id; the set merges tasks that share an NPC.
    npcs.insert(place[0]);
  }
  std::set<int32_t> keys;
  for (const auto& [npc, fb] : *NpcTeleSceneIdList) keys.insert(npc);
  EXPECT_EQ(keys, npcs);
  // Puts only the ConfigOther part of the global Config back to its defaults, undoing the load
  // above for later tests.
  static_cast<ConfigOther&>(Config) = ConfigOther{};
}

TEST_F(NpcTeleportTablesTest, SpecialMainTaskClickInsideTheNpcDungeons) {
  // The check goes by the dungeon ids, which are the values of the table: 108 stops the click,
  // while 11, the NPC key that leads to 108, does not.
  struct Case {
    int32_t fb;
    bool stops;
  } cases[] = {{108, true}, {107, true}, {109, true}, {110, false}, {0, false}, {11, false}, {-108, false}};
  for (const Case& c : cases) EXPECT_EQ(IsInNpcTeleDungeon(*NpcTeleSceneIdList, c.fb), c.stops) << c.fb;
}

}  // namespace
