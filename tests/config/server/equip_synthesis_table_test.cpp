// The equipment synthesis recipes as they ship and as the loader reads them: seven tabs, the
// shapes the screens tell apart (an entry numbered out of place, an entry without a list for a
// profession, recipes that open later, the armour tab's two sexes, the accessories' effects),
// every material and product an item of the item tables; a row without material or product
// stays in its place, is no recipe and is logged once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/equip_synthesis_table.h"
#include "server_json.h"
#include "support/net_temp_dir.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// A load fills the global EquipSynthesisConfig, which outlives the registry local to a test; the
// destructor empties it so that the next test starts without these rows.
class SynthesisTableTest : public TestHost {
 protected:
  ~SynthesisTableTest() override { EquipSynthesisConfig.reset(); }
};

TEST_F(SynthesisTableTest, TheShippedTabsHoldEveryShapeTheScreensTellApart) {
  auto registry = ShippedServerRegistry();
  // The log is emptied before the load, so the check below speaks of this load alone.
  ClearLog();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kEquipSynthesisConfig)));
  EXPECT_FALSE(LogHas("recipes without material or product"));
  const EquipSynthesisTable& t = *EquipSynthesisConfig;
  ASSERT_EQ(t.size(), static_cast<size_t>(kSynthesisTabCount));
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  const nlohmann::json items = nlohmann::json::parse(in);

  bool misnumbered = false, missing_prof = false, later = false, effect = false;
  std::set<int> sexes;
  for (int tab = 1; tab <= kSynthesisTabCount; ++tab) {
    SCOPED_TRACE(tab);
    const std::vector<SynthesisEntry>* entries = SynthesisTab(t, tab);
    ASSERT_TRUE(entries);
    EXPECT_GE(entries->size(), 2u);
    for (size_t e = 0; e < entries->size(); ++e) {
      const SynthesisEntry& row = (*entries)[e];
      EXPECT_TRUE(items.contains(std::to_string(row.id))) << row.id;
      // In tabs 1 to 4 an entry in order has type = index + 1: index 2 should carry type 3. One
      // entry that differs in any of these tabs is enough to set the flag.
      if (tab <= 4 && row.type != static_cast<int>(e) + 1) misnumbered = true;
      if (tab == 6) {
        ASSERT_TRUE(row.sex);
        sexes.insert(*row.sex);
      }
      for (int prof = 1; prof <= 3; ++prof) {
        // Null means the entry has no list for this profession, which is a valid shape and not a
        // failure.
        const std::vector<SynthesisRecipe>* recipes = row.RecipesOf(prof);
        if (!recipes) {
          missing_prof = true;
          continue;
        }
        for (const SynthesisRecipe& r : *recipes) {
          // Material() and award are dereferenced below, so a row that is no recipe has to end the
          // test here.
          ASSERT_TRUE(r.IsRecipe());
          EXPECT_GT(r.Material()->count, 0);
          EXPECT_TRUE(items.contains(std::to_string(r.Material()->id))) << r.Material()->id;
          EXPECT_TRUE(items.contains(std::to_string(r.award->id))) << r.award->id;
          EXPECT_GE(r.openday, 1);
          later = later || r.openday > 1;
          if (tab == 7) {
            EXPECT_TRUE(r.item_eff);
            effect = true;
          }
        }
      }
    }
  }
  // The flags are gathered over all tabs; the test fails as soon as the shipped data loses any one
  // of these shapes.
  EXPECT_TRUE(misnumbered && missing_prof && later && effect);
  EXPECT_EQ(sexes, (std::set<int>{0, 1}));
  // Tabs are numbered from 1, so 0 and 8 lie just outside the seven and yield no entries.
  EXPECT_FALSE(SynthesisTab(t, 0));
  EXPECT_FALSE(SynthesisTab(t, 8));
}

TEST_F(SynthesisTableTest, ARowWithoutMaterialOrProductKeepsItsPlaceAndIsLoggedOnce) {
  TempDir dir;
  // The registry finds a module as its name plus .json below its root, so the file has to lie at
  // that path before Require.
  const std::filesystem::path file =
      std::filesystem::path(dir.path()) / (ServerModule(server_path::kEquipSynthesisConfig) + ".json");
  std::filesystem::create_directories(file.parent_path());
  // Profession 2 gets three rows: one with an empty consume list, one without an award, and one
  // complete.
  std::ofstream(file) << R"({"EquipSynthesisConfig": [[{"type": 1, "id": 11021, "name": "a", "synthesis": {"2": [
      {"openday": 1, "consume": [], "award": {"id": 11021, "count": 1, "bind": 1}},
      {"openday": 1, "consume": [{"id": 11011, "count": 3}]},
      {"openday": 1, "consume": [{"id": 11011, "count": 3}], "award": {"id": 11021, "count": 1, "bind": 0}}]}}]]})";
  ModuleRegistry registry(dir.path());
  RegisterServerTables(registry);
  ClearLog();
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kEquipSynthesisConfig)));
  ASSERT_TRUE(EquipSynthesisConfig);
  EXPECT_EQ(LogCount("recipes without material or product"), 1u);
  EXPECT_TRUE(LogHas("1.1.2.1, 1.1.2.2"));
  const std::vector<SynthesisRecipe>& recipes = *(*SynthesisTab(*EquipSynthesisConfig, 1))[0].RecipesOf(2);
  // All three rows remain, so the complete one keeps index 2 instead of moving up to 0.
  ASSERT_EQ(recipes.size(), 3u);
  EXPECT_FALSE(recipes[0].IsRecipe());
  EXPECT_FALSE(recipes[1].IsRecipe());
  EXPECT_TRUE(recipes[2].IsRecipe());
  EXPECT_FALSE((*SynthesisTab(*EquipSynthesisConfig, 1))[0].RecipesOf(1));
}

}  // namespace
