// The shipped achievement tables read by the model: every achievement module with its fields,
// the groups, the liveness tasks and prizes, the medal, the challenge ladder, the condition kinds
// with their texts, and the hint list of the client configuration.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "../../config/server/server_json.h"
#include "config/core/config_manager.h"
#include "config/server/achieve_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/achieve_event_id.h"
#include "support/test_host.h"

namespace {

// Loads the shipped tables into the same globals that the small-table tests fill by hand, so the
// model's static lookups work here without a stage or a role.
class ShippedAchieveTables : public TestHost {
 protected:
  ShippedAchieveTables() : registry_(ShippedServerRegistry()), loader_(std::make_unique<ConfigManager>()) {
    // EXPECT is used because an ASSERT returns from its function, which a constructor does not
    // allow. The tests therefore assert the tables they need before reading them.
    for (const char* m : {"achieve/AchieveGroups", "achieve/AchieveParam", "achieve/BadgeConfig", "achieve/EquipStoveCfg",
                          "FuBen/ChalFBCondType", "FuBen/ChallengeFubenConfig"})
      EXPECT_TRUE(registry_->Require(ServerModule(m))) << m;
  }
  ~ShippedAchieveTables() override {
    // This body runs before the members are destroyed, so the tables are let go while the loader
    // and the registry still exist.
    AchieveGroups.reset();
    AchieveParam.reset();
    BadgeConfig.reset();
    EquipStoveCfg.reset();
    ChalFBCondType.reset();
    ChallengeFubenConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
  // Declared after the registry, so it is made second and destroyed first.
  std::unique_ptr<ConfigManager> loader_;
};

TEST_F(ShippedAchieveTables, EveryAchievementHasItsFieldsAndTheModelUsesThem) {
  ASSERT_TRUE(AchieveParam);
  ASSERT_EQ(AchieveData::Group(), 9);
  const int max_id = AchieveData::MaxAcheve();
  ASSERT_GE(max_id, 40);
  // These are tallied from the raw rows before a model exists, which makes them an independent
  // measure for the model's lists below.
  int deleted = 0, elsewhere = 0, window = 0, multi = 0, treasure = 0, with_operation = 0;
  std::vector<int> tasks;
  std::set<int> groups;
  for (int id = 0; id <= max_id; ++id) {
    std::shared_ptr<const AchieveTable> t = AchieveData::GetAchieveConfig(id);
    ASSERT_TRUE(t) << id;
    const AchieveRow& r = *t->Nth(1);
    EXPECT_EQ(r.id, id);
    // Both checks are ASSERTs because the lines below dereference isDelete, and a row without
    // either field would silently vanish from the model.
    ASSERT_TRUE(r.isDelete.has_value()) << id << ": the model would leave it out";
    ASSERT_TRUE(r.conds && !r.conds->empty()) << id;
    EXPECT_FALSE(r.awards.empty()) << id;
    if (*r.isDelete) ++deleted;
    if (r.showPos == 1) ++elsewhere;
    if (r.showPos == 0 && !*r.isDelete) {
      ++window;
      groups.insert(r.groupId);
    }
    // Among the rows with showPos 2, group 0 marks the tasks; the prizes are in another group and
    // are checked through the model.
    if (r.showPos == 2 && r.groupId == 0) {
      tasks.push_back(id);
      // The flag adds 0 or 1, so the sum is the number of tasks with it; the two has_value() sums
      // below work the same way.
      multi += r.isMultiGuaji;
      treasure += r.totalNum.has_value();
      with_operation += r.operation.has_value();
    }
  }
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(elsewhere, 1);
  EXPECT_GE(window, 30);
  EXPECT_EQ(groups.size(), 9u);
  EXPECT_EQ(tasks.size(), 8u);
  EXPECT_EQ(multi, 1);
  EXPECT_EQ(treasure, 1);
  EXPECT_GE(with_operation, 6);

  AchieveData model;
  EXPECT_EQ(model.GetLivenessList(TabIndex::liveness_view).size(), 8u);
  std::vector<int> points;
  for (const AchieveRow* p : model.GetLivenessPrizeList()) points.push_back(model.GetPrizeNeedPoints(*p));
  EXPECT_EQ(points, (std::vector<int>{20, 40, 60, 80, 100}));
  size_t listed = 0;
  for (int g = 0; g <= AchieveData::Group(); ++g) listed += model.GetAchieveListData(g).size();
  // Summed over all groups, the model must list as many rows as the scan found live in the window.
  // A row lost, or one listed in two groups, changes the sum.
  EXPECT_EQ(static_cast<int>(listed), window);
  ASSERT_TRUE(AchieveData::GetAchieveEventConfig());
  // The ids run from 0 to the bound inclusive, so with the bound at 112 at least 113 rows are
  // needed.
  EXPECT_GE(AchieveData::GetAchieveEventConfig()->size(), static_cast<size_t>(ACHIEVE_ATOM_EVENT_ID::MAX_ATOM_EVENT_ID) + 1);
}

TEST_F(ShippedAchieveTables, TheMedalTheLadderAndTheConditionKinds) {
  ASSERT_TRUE(BadgeConfig);
  EXPECT_EQ(BadgeConfig->starToLvl, 5);
  EXPECT_EQ(BadgeConfig->leveldetail.size(), 15u) << "three levels of five stars";
  EXPECT_EQ(BadgeConfig->medal.size(), 3u);
  EXPECT_FALSE(AchieveData::GetMedalName(3).empty());
  ASSERT_TRUE(EquipStoveCfg);
  ASSERT_FALSE(EquipStoveCfg->BadgeUpgrade.empty());
  // Compares addresses: the lookup goes by the award's id and must return the table's own row, not
  // a copy. An id that no row awards gives null.
  EXPECT_EQ(AchieveData::GetConfigData(EquipStoveCfg->BadgeUpgrade[0].award.id), &EquipStoveCfg->BadgeUpgrade[0]);
  EXPECT_EQ(AchieveData::GetConfigData(1), nullptr);

  ASSERT_TRUE(ChallengeFubenConfig);
  ASSERT_EQ(ChallengeFubenConfig->levelCfg.size(), 1000u);
  for (int n = 1; n <= 1000; ++n) {
    const auto [row, pos] = AchieveData::GetExpLevelCfg(n);
    // ASSERT, as the row is dereferenced right after. The position must equal n, which shows that
    // the thousand rows cover one level each, in order and without gaps.
    ASSERT_NE(row, nullptr) << n;
    EXPECT_EQ(pos, n);
    EXPECT_FALSE(row->passAwards.empty()) << n;
    EXPECT_FALSE(row->timesAwards.empty()) << n;
    EXPECT_FALSE(row->enterCond.empty()) << n;
  }
  EXPECT_EQ(AchieveData::GetExpMaxLevel(), 1000);
  EXPECT_GT(AchieveData::GetMaxShowHour(), 0);

  // The seven kinds are ours, distinct, and each names its text.
  ASSERT_TRUE(ChalFBCondType);
  const ChalFBCondTypeTable& k = *ChalFBCondType;
  // A set drops duplicates, so two kinds sharing a number would leave six entries and fail the
  // count below.
  const std::set<int> kinds = {k.LevelType, k.CircleType, k.CapacityType, k.EquipQHType, k.WingLvType, k.DiamondLvType, k.RideLvType};
  EXPECT_EQ(kinds.size(), 7u);
  std::ifstream lang(std::string(test_paths::AssetsDir()) + "/scripts/config/language/language.json");
  const nlohmann::json texts = nlohmann::json::parse(lang);
  // The text's key is built from the kind's number, so kind 4 needs ExpCmd4. Changing a number in
  // the table without its text fails here.
  for (int kind : kinds) EXPECT_TRUE(texts["Liveness"].contains("ExpCmd" + std::to_string(kind))) << kind;
  EXPECT_TRUE(texts["Liveness"].contains("ExpAlertDesc"));
}

TEST_F(ShippedAchieveTables, TheHintListNamesShippedAchievements) {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/config_other.json");
  const nlohmann::json cfg = nlohmann::json::parse(in);
  const nlohmann::json& hint = cfg["AchievesHint"];
  EXPECT_EQ(hint["RemainTime"], 5);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(hint["ListOpen"].empty());
  for (const auto& id : hint["ListOpen"]) {
    std::shared_ptr<const AchieveTable> t = AchieveData::GetAchieveConfig(id.get<int>());
    ASSERT_TRUE(t) << id;
    // A hint may name only achievements of the window, so a liveness task or prize in the list
    // fails, as does an id without a table.
    EXPECT_EQ(t->Nth(1)->showPos, 0) << id;
  }
}

}  // namespace
