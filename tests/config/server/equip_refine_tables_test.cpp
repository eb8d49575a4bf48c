// The refinement tables as they ship and as their loaders read them: the position
// strengthening's groups in the workshop's table, the awakening and the attaching soul. Every
// named member resolves, keys and positions are unique, level rows run densely from 1, and the
// materials have item configs; a name that names no member is a load error of this check and
// leaves that group without a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/equip_pos_strong_table.h"
#include "config/server/equip_refine_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/net_temp_dir.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Checks three refinement modules through shared helpers: one reads the item file, one walks a
// cost table by key and level, one looks for repeated ids. The tables name their cost and
// attribute members by string, and the loaders resolve those names into per-group or per-country
// pointers. The shipped tests expect every name to resolve, while the last test writes a small
// module with an unknown name and checks what is left. Loaded tables sit in globals that have to
// be emptied after each test.
nlohmann::json ShippedItems() {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  return nlohmann::json::parse(in);
}

// Every key has the same dense run of levels, each cost of items with configs.
void ExpectCostTable(const RefineCostTable& t, size_t keys, size_t levels, const nlohmann::json& items) {
  // A fatal check in a helper leaves only the helper, so the calling test goes on with its next
  // line.
  ASSERT_EQ(t.size(), keys);
  for (size_t k = 0; k < t.size(); ++k) {
    ASSERT_EQ(t[k].size(), levels) << "key " << k + 1;
    for (size_t lv = 0; lv < t[k].size(); ++lv) {
      EXPECT_FALSE(t[k][lv].empty()) << "key " << k + 1 << " level " << lv + 1;
      for (const ConsumeEntry& c : t[k][lv]) EXPECT_TRUE(items.contains(std::to_string(c.id))) << c.id;
    }
  }
}

void ExpectUnique(const std::vector<int32_t>& ids) {
  // A set drops repeats, so the two sizes agree only when no id occurs twice.
  EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size());
}

class EquipRefineTablesTest : public TestHost {
 protected:
  // Nothing is loaded here. Each test requires the modules it needs, and the destructor empties
  // all four globals whichever were filled.
  EquipRefineTablesTest() : registry_(ShippedServerRegistry()) {}
  ~EquipRefineTablesTest() override {
    EquipPosStrongConfig.reset();
    EquipSlotStrongCfg.reset();
    TCEquipAwakenConfig.reset();
    EquipPosFuMoConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(EquipRefineTablesTest, StrengtheningGroupsResolveTheirNamedTables) {
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kEquipPosStrongConfig)));
  const EquipPosStrongTable& t = *EquipPosStrongConfig;
  const nlohmann::json items = ShippedItems();
  EXPECT_TRUE(t.missing_members.empty());
  ASSERT_EQ(t.EquipPos.size(), 5u);
  std::vector<int32_t> all;
  // The groups are joined first, so a position shared by two groups is caught as well as a repeat
  // inside one.
  for (const auto& g : t.EquipPos) all.insert(all.end(), g.begin(), g.end());
  ExpectUnique(all);
  // There are five position groups but only four have cost and attribute tables. The fifth is
  // reached through SpecialFive below.
  ASSERT_EQ(t.group_costs.size(), 4u);
  ASSERT_EQ(t.AppearanceCfg.size(), 4u);
  for (size_t g = 0; g < 4; ++g) {
    SCOPED_TRACE(g + 1);
    EXPECT_EQ(t.EquipPos[g].size(), 10u);
    ASSERT_TRUE(t.group_costs[g] && t.group_attrs[g]);
    ExpectCostTable(*t.group_costs[g], 10, 10, items);
    EXPECT_EQ(t.group_attrs[g]->size(), 10u);
    int steps = 0;
    // Adds 1 for each matching row. The loop index starts at 0 and row types at 1, hence the
    // shift.
    for (const EquipStrongSuitRow& r : t.EquiPosStrongSuitAttrCfg) steps += r.type == static_cast<int>(g) + 1;
    EXPECT_GE(steps, 3);
  }
  for (const auto& [piece, key] : t.SpecialFive) {
    EXPECT_GE(key, 1) << piece;
    // The keys count from 1 into the fifth group's list, so its size is the highest valid key.
    EXPECT_LE(key, static_cast<int>(t.EquipPos[4].size())) << piece;
  }
}

TEST_F(EquipRefineTablesTest, AwakeningAndAttachingSoulAsShipped) {
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kTCEquipAwakenConfig)));
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kEquipPosFuMoConfig)));
  const nlohmann::json items = ShippedItems();
  const TCEquipAwakenTable& a = *TCEquipAwakenConfig;
  EXPECT_TRUE(a.missing_members.empty());
  ASSERT_EQ(a.equipPos.size(), 4u);
  // These flags show that the shipped data covers both forms: costs of one item and of more, and
  // bonuses with and without pointRate. If one form vanished, the checks on it would prove
  // nothing.
  bool one = false, two = false, both_pairs = false, base_only = false;
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    const auto& pos = a.equipPos[c - 1];
    ExpectUnique(pos);
    ASSERT_TRUE(a.country_costs[c - 1] && a.country_effects[c - 1]);
    // The first key's level count is the expected one, so a country may have its own number of
    // levels but all its keys must agree.
    ExpectCostTable(*a.country_costs[c - 1], pos.size(), a.country_costs[c - 1]->front().size(), items);
    for (const auto& levels : *a.country_costs[c - 1])
      for (const ConsumeList& l : levels) (l.size() == 1 ? one : two) = true;
    for (const auto& levels : *a.country_effects[c - 1])
      for (const AwakenBonus& b : levels) (b.pointRate ? both_pairs : base_only) = true;
  }
  EXPECT_TRUE(one && two && both_pairs && base_only);

  const EquipPosFuMoTable& f = *EquipPosFuMoConfig;
  ASSERT_EQ(f.EquipPos.size(), 4u);
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    ExpectUnique(f.EquipPos[p - 1]);
    ExpectCostTable(*f.Consumes(p), f.EquipPos[p - 1].size(), 5, items);
    EXPECT_EQ(f.Attrs(p)->size(), f.EquipPos[p - 1].size());
    const int first = f.Consumes(p)->front().front().front().id;
    EXPECT_TRUE(first >= 2929 && first <= 2931) << first;
  }
  // Positions passed to Consumes count from 1 to 4; a position past the last gives no table.
  EXPECT_FALSE(f.Consumes(5));
  EXPECT_FALSE(f.EquipTipsEffectCfg.empty());
}

TEST(FuMoAddPer, TheLastRowOfAKeyAndZeroWithout) {
  EquipPosFuMoTable t;
  // Position 3 at level 1 occurs twice, with 5 and then 9, and the later row wins. Level 0 has no
  // row and reads as 0.
  t.ItemStaticAddPerCfg = {{PackPosLevel(3, 1), 5}, {PackPosLevel(3, 2), 7}, {PackPosLevel(3, 1), 9}};
  EXPECT_EQ(FuMoAddPer(t, 3, 1), 9);
  EXPECT_EQ(FuMoAddPer(t, 3, 2), 7);
  EXPECT_EQ(FuMoAddPer(t, 3, 0), 0);
}

class AwakenLoadTest : public TestHost {};

TEST_F(AwakenLoadTest, ANameWithoutAMemberLeavesThatCountryWithoutATable) {
  TempDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path()) /
                                     (ServerModule(server_path::kTCEquipAwakenConfig) + ".json");
  // Opening an output file does not create folders, so the module's folders must exist first.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the registry reads it.
  std::ofstream(file) << R"({"TCEquipAwakenConfig": {"equipPos": [[1], [1]], "indexToCon": ["c1", "nothing"],
      "indexToEffect": ["e1", "e1"], "c1": [[[{"id": 3561, "count": 1}]]], "e1": [[{"baseRate": 1}]]}})";
  ModuleRegistry registry(dir.path());
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kTCEquipAwakenConfig)));
  ASSERT_TRUE(TCEquipAwakenConfig);
  EXPECT_EQ(TCEquipAwakenConfig->missing_members, (std::vector<std::string>{"nothing"}));
  EXPECT_TRUE(TCEquipAwakenConfig->country_costs[0]);
  EXPECT_FALSE(TCEquipAwakenConfig->country_costs[1]);
  // Both countries name "e1", so one member can serve twice, and the missing cost table of the
  // second country does not cost it its effects.
  EXPECT_TRUE(TCEquipAwakenConfig->country_effects[1]);
  // This fixture has no cleanup of its own, so the global is emptied by hand.
  TCEquipAwakenConfig.reset();
}

}  // namespace
