// The appraisal and transformation tables as they ship: every cost names an item the item tables
// know, every line's tops are a pair, every equipment type row names an equipment type of the
// item tables, and the rows the workshop's rules lean on are there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/appraisal_tables.h"
#include "config/server/server_paths.h"
#include "config/server/yu_ling_hua_shen_table.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

class AppraisalTables : public TestHost {
 protected:
  AppraisalTables() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kAppraisalEquipCfg, server_path::kAppraisalAttrTable,
                               server_path::kYuLingHuaShenConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
    std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
    items_ = nlohmann::json::parse(in);
  }
  ~AppraisalTables() override {
    AppraisalEquipCfg.reset();
    AppraisalAttrTable.reset();
    YuLingHuaShenConfig.reset();
  }
  bool Known(int id) const { return items_.contains(std::to_string(id)); }
  std::unique_ptr<ModuleRegistry> registry_;
  nlohmann::json items_;
};

TEST_F(AppraisalTables, TheShippedTablesHoldWhatTheWorkshopReads) {
  ASSERT_TRUE(AppraisalEquipCfg && AppraisalAttrTable && YuLingHuaShenConfig);
  const AppraisalEquipTable& t = *AppraisalEquipCfg;
  // Every item a cost list names has a config.
  std::vector<const AppraisalCostList*> lists;
  for (const AppraisalItemRow& r : t.rows) lists.push_back(&r.consume);
  for (const AppraisalCostRow& r : t.AppraisalItemCfg) lists.push_back(&r.consume);
  ASSERT_TRUE(t.AppraisalShiftConsumeCfg);
  lists.push_back(&t.AppraisalShiftConsumeCfg->consume);
  for (const AppraisalCostList* list : lists)
    for (const AppraisalCost& c : *list) {
      if (c.type == 0) {
        EXPECT_TRUE(Known(c.id)) << "cost item " << c.id << " has no item config";
      }
    }
  // The rows the rules test: one without an item, one refusing gold, one without the choice.
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[1].isCanUseYBReplace, false);
  EXPECT_FALSE(t.rows[2].isCanUseYBReplace.has_value());
  for (const AppraisalCost& c : t.rows[2].consume) EXPECT_NE(c.type, 0);
  ASSERT_EQ(t.AppraisalItemCfg.size(), 2u);
  EXPECT_FALSE(t.AppraisalItemCfg[1].consume.at(0).count.has_value());
  // Four lines, each type with a pair of tops and a display rule.
  ASSERT_EQ(t.AppraisalAttrCfg.size(), 4u);
  for (const AppraisalLine& line : t.AppraisalAttrCfg)
    for (const AppraisalLineAttr& a : line.AttrCfg) {
      EXPECT_EQ(a.finalAttr.size(), 2u) << a.type;
      EXPECT_TRUE(AppraisalAttrTable->contains(a.type)) << a.type;
    }
  // Equipment types of the item tables; one row needs circle 3 level 70.
  std::set<int> equipment_types;
  for (const auto& [id, row] : items_.items())
    if (row.value("type", -1) >= 1 && row.value("type", -1) <= 4) equipment_types.insert(row["type"].get<int>());
  bool circle3_level70 = false;
  for (const AppraisalEquipTypeRow& r : t.EquipTypeCfg) {
    EXPECT_TRUE(equipment_types.count(r.ItemType)) << r.ItemType;
    circle3_level70 = circle3_level70 || r.EquipNeedLevel == 30070;
  }
  EXPECT_TRUE(circle3_level70);

  // The transformation: six positions of ten levels, free of imbue conditions at first and
  // asking more later, every material known; ten suit rows.
  const YuLingHuaShenTable& h = *YuLingHuaShenConfig;
  EXPECT_GE(h.openDay, 1);
  ASSERT_EQ(h.levelConfig.size(), 6u);
  ASSERT_EQ(h.upgradeConfig.size(), 6u);
  for (size_t p = 0; p < 6; ++p) {
    EXPECT_EQ(h.levelConfig[p].size(), 10u);
    ASSERT_EQ(h.upgradeConfig[p].size(), 10u);
    EXPECT_EQ(h.upgradeConfig[p][0].cond, 0);
    int last = 0;
    for (const HuaShenUpgradeRow& r : h.upgradeConfig[p]) {
      EXPECT_GE(r.cond, last);
      last = r.cond;
      ASSERT_FALSE(r.consumes.empty());
      EXPECT_TRUE(Known(r.consumes[0].id)) << r.consumes[0].id;
    }
    EXPECT_GT(last, 0);
  }
  EXPECT_EQ(h.suitConfig.size(), 10u);
}

}  // namespace
