// The values of the shipped server tables that the equipment workshop relies on: the imbue
// table's gate, effects and rows, the foundry's chips, commands and first levels, the soul
// stones and chains, and the god equipment's positions and first costs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/foundry_soul_tables.h"
#include "config/server/god_equip_tables.h"
#include "config/server/server_paths.h"
#include "config/server/yu_ling_equip_table.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

using V = std::vector<int32_t>;

class WorkshopShippedValues : public TestHost {
 protected:
  WorkshopShippedValues() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kYuLingEquipConfig, server_path::kEquipFoundryConfig,
                               server_path::kEquipmentSoulConfig, server_path::kGodEquipConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~WorkshopShippedValues() override {
    YuLingEquipConfig.reset();
    EquipFoundryConfig.reset();
    EquipmentSoulConfig.reset();
    GodEquipPosConfig.reset();
    GodEquipModelEnum.reset();
    GodEquipEffectID.reset();
    GodEquipNotShowModelID.reset();
    GodEquipConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(WorkshopShippedValues, TheTablesHoldWhatTheWorkshopReads) {
  ASSERT_TRUE(YuLingEquipConfig && EquipFoundryConfig && EquipmentSoulConfig && GodEquipConfig);
  const YuLingEquipTable& y = *YuLingEquipConfig;
  const EquipFoundryTable& f = *EquipFoundryConfig;
  const EquipmentSoulTable& s = *EquipmentSoulConfig;
  const GodEquipTable& g = *GodEquipConfig;
  const V effects = {700, 701, 702, 703, 704, 704, 704, 704, 704, 704};
  struct Expect {
    const char* what;
    V got, want;
  } expectations[] = {
      {"imbue gate", y.openlevel, {6, 80}},
      {"imbue display effects", y.WhiteTigerEffectId, effects},
      {"imbue equipment tip effects", y.EquipTipEffectId, effects},
      {"imbue cell effects", y.CellEffectId, {46, 45, 44, 44, 44, 44, 44, 44, 44, 44}},
      {"foundry command ids",
       [&] {
         V v;
         for (const FoundryChipRow& r : f.ChipexpTable) v.push_back(r.equip_id);
         return v;
       }(),
       {5000, 6000, 7000, 8000, 9000, 10000}},
      {"foundry chips per piece",
       [&] {
         V v;
         for (const FoundryChipRow& r : f.ChipexpTable) v.push_back(r.chips);
         return v;
       }(),
       {150, 75, 500, 250, 1600, 800}},
      {"foundry first three levels",
       [&] {
         V v;
         for (size_t i = 0; i < 3 && i < f.LevelAttrs.size(); ++i) v.push_back(f.LevelAttrs[i].NeedExp);
         return v;
       }(),
       {10, 30, 50}},
      {"god positions", g.GodEquipIndexCorrespondPos, {19, 20, 21, 22, 23, 24, 25, 26, 124, 125}},
  };
  for (const Expect& e : expectations) EXPECT_EQ(e.got, e.want) << e.what;

  // Imbue rows: ten levels at every position but the decoration, whose lists are empty; every
  // material is an item the item tables know.
  ASSERT_EQ(y.YuLingEquipAttrCfg.size(), 11u);
  ASSERT_EQ(y.YuLingEquipconsumes.size(), 11u);
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  const nlohmann::json items = nlohmann::json::parse(in);
  for (size_t pos = 0; pos < 11; ++pos) {
    const size_t levels = pos == 4 ? 0 : 10;
    EXPECT_EQ(y.YuLingEquipAttrCfg[pos].size(), levels) << pos;
    ASSERT_EQ(y.YuLingEquipconsumes[pos].size(), levels) << pos;
    for (const YuLingLevelCost& c : y.YuLingEquipconsumes[pos]) {
      if (c.consumes.type == tagAwardType::qatBindMoney) continue;
      EXPECT_TRUE(items.contains(std::to_string(c.consumes.id))) << "material " << c.consumes.id << " has no item config";
    }
  }
  ASSERT_EQ(f.CircleChoose.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(f.CircleChoose[i], V{static_cast<int32_t>(5000 + 1000 * i)});

  // Soul stones: items 3824 .. 3863 in five runs of eight, each run with its rate and effect,
  // every stone raising the same twelve attribute kinds.
  ASSERT_EQ(s.BasicAddRate.size(), 40u);
  const std::pair<int32_t, int32_t> runs[] = {{2000, 68}, {3000, 69}, {5000, 40}, {7000, 39}, {10000, 38}};
  const V kinds = {9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 141, 142};
  for (size_t i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.BasicAddRate[i].itemId, static_cast<int32_t>(3824 + i));
    EXPECT_EQ(s.BasicAddRate[i].addRate, runs[i / 8].first);
    EXPECT_EQ(s.BasicAddRate[i].effect, runs[i / 8].second);
    EXPECT_EQ(s.BasicAddRate[i].addType, kinds);
  }
  ASSERT_FALSE(s.ChainAttrCfg.empty());
  for (const SoulChainRow& r : s.ChainAttrCfg) {
    ASSERT_EQ(r.needPos.size(), 2u);
    for (int32_t p : r.needPos) EXPECT_TRUE(p >= 0 && p <= 10) << p;
    EXPECT_FALSE(r.LevelAttrs.empty());
  }

  // God equipment: ten named positions; position 1 costs 5040 eight, ten and twelve times for
  // levels 1 to 3 and adds 5126 from level 4.
  EXPECT_EQ(g.GodEquipNumber, 10);
  EXPECT_EQ(g.GodEquiPosName.size(), 10u);
  ASSERT_FALSE(g.GodEquipPosStrongConfig.GodEquipPosStrongConsumes.empty());
  const auto& first = g.GodEquipPosStrongConfig.GodEquipPosStrongConsumes[0];
  ASSERT_GE(first.size(), 4u);
  for (size_t lv = 0; lv < 3; ++lv) {
    ASSERT_EQ(first[lv].size(), 1u) << lv + 1;
    EXPECT_EQ(first[lv][0].id, 5040);
    EXPECT_EQ(first[lv][0].count, static_cast<int32_t>(8 + 2 * lv));
  }
  bool adds_5126 = false;
  for (const GodEquipCostEntry& e : first[3]) adds_5126 = adds_5126 || e.id == 5126;
  EXPECT_TRUE(adds_5126);
}

}  // namespace
