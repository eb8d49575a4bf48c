// The magic-key treasures' tables as they ship: what the treasure window and the reminders rely
// on holds in every row.
#include <gtest/gtest.h>

#include "config/server/magic_key_tables.h"
#include "config/server/server_paths.h"
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the three treasure tables as loaded from the shipped registry, and separately the opening
// rule that reads their circle and level pair. The fixture loads the tables and resets them
// afterwards, one template checks what the three level lists have in common, and the tests add
// what is particular to each table. The opening rule takes plain arguments, so its test runs
// without the fixture. The two constants are the attribute types searched for in the tower's rows
// and in the third treasure's rows.
constexpr int kDoubleDropRate = 182, kThreeBuff = 184;

class MagicKeyTablesTest : public TestHost {
 protected:
  MagicKeyTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view p :
         {server_path::kMagicKeySysConfig, server_path::kIceLampSysConfig, server_path::kMagicThreeSysConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(p)).is_loaded_mark()) << p;
  }
  // Empties the three globals the constructor's loads filled, so a later test does not find these
  // tables still in place.
  ~MagicKeyTablesTest() override {
    MagicKeySysConfig.reset();
    IceLampSysConfig.reset();
    MagicThreeSysConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

// A template because the three tables have row types of their own that share maxExp and attr. The
// fatal size check returns from this helper only, so the caller carries on with its other checks
// after a wrong row count.
template <class Row>
void ExpectExperienceRises(const std::vector<Row>& rows) {
  ASSERT_EQ(rows.size(), 10u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_GT(rows[i].maxExp, 0);
    EXPECT_FALSE(rows[i].attr.empty());
    // The first row has no predecessor. From the second on, maxExp must be strictly greater than
    // the row before, so equal neighbours fail.
    if (i > 0) {
      EXPECT_GT(rows[i].maxExp, rows[i - 1].maxExp);
    }
  }
}

TEST_F(MagicKeyTablesTest, EveryLevelFillsABarAndCarriesItsAttributes) {
  ASSERT_TRUE(MagicKeySysConfig && IceLampSysConfig && MagicThreeSysConfig);
  const MagicKeySysTable& tower = *MagicKeySysConfig;
  ExpectExperienceRises(tower.LevelAttrs);
  ExpectExperienceRises(IceLampSysConfig->LevelAttrs);
  ExpectExperienceRises(MagicThreeSysConfig->LevelAttrs);
  for (const auto* openLv : {&tower.openLv, &IceLampSysConfig->openLv, &MagicThreeSysConfig->openLv})
    EXPECT_EQ(openLv->size(), 2u) << "circle and level";

  // Every tower level but the top one costs its upgrade item to advance; every level carries
  // the double-drop rate the rate line shows.
  for (size_t i = 0; i < tower.LevelAttrs.size(); ++i) {
    const MagicTowerLevelRow& row = tower.LevelAttrs[i];
    SCOPED_TRACE(i + 1);
    // With ten levels, i = 9 is the top. It must have no consumes at all, while levels 1 to 9 must
    // have some, and the fatal check makes it sound to dereference the optional below.
    const bool top = i + 1 == tower.LevelAttrs.size();
    ASSERT_EQ(row.consumes.has_value(), !top);
    if (!top) {
      ASSERT_FALSE(row.consumes->empty());
      EXPECT_EQ(row.consumes->front().id, tower.upgadeNeedItem);
    }
    bool has_rate = false;
    // The whole && expression is evaluated before |=, so a row with the right type but a value of
    // 0 does not count as carrying the rate.
    for (const AttrEntry& a : row.attr) has_rate |= a.type == kDoubleDropRate && a.value > 0;
    EXPECT_TRUE(has_rate);
  }
  ASSERT_FALSE(tower.needConsume.empty());
  EXPECT_GT(tower.needOpenSerDay, 1);
  EXPECT_GT(tower.needMoney, 0);
  EXPECT_FALSE(tower.Awards.empty());

  // The light's chances: the smallest and a whole percent point and a quarter.
  std::vector<int32_t> probs;
  for (const MagicLightLevelRow& row : IceLampSysConfig->LevelAttrs) {
    EXPECT_GT(row.LastTime, 0);
    probs.push_back(row.prob);
  }
  // Only the presence of 5 and 1250 is required; which level holds them is left open.
  EXPECT_NE(std::find(probs.begin(), probs.end(), 5), probs.end());
  EXPECT_NE(std::find(probs.begin(), probs.end(), 1250), probs.end());
  for (const MagicThreeLevelRow& row : MagicThreeSysConfig->LevelAttrs) {
    bool has_buff = false;
    // Unlike the tower's rate, the type alone is enough here and the value is not looked at.
    for (const AttrEntry& a : row.attr) has_buff |= a.type == kThreeBuff;
    EXPECT_TRUE(has_buff);
  }
  // The light opens after the tower, the third after the light.
  EXPECT_GT(IceLampSysConfig->magickeyLevel, 0);
  EXPECT_GT(MagicThreeSysConfig->magickeyLevel, 0);
}

TEST_F(MagicKeyTablesTest, TheItemsTheTreasuresNameExist) {
  ASSERT_TRUE(MagicKeySysConfig && IceLampSysConfig && MagicThreeSysConfig);
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  // With exceptions off, a missing or broken file yields a discarded value, which the is_object
  // check then stops on.
  const nlohmann::json items = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(items.is_object());
  for (int id : {MagicKeySysConfig->needConsume.front().id, MagicKeySysConfig->upgadeNeedItem,
                 IceLampSysConfig->upgadeNeedItem, MagicThreeSysConfig->upgadeNeedItem}) {
    SCOPED_TRACE(id);
    // Has to be fatal: items is const, and operator[] on a const json object with an absent key is
    // undefined behaviour.
    ASSERT_TRUE(items.contains(std::to_string(id)));
    EXPECT_FALSE(items[std::to_string(id)].value("name", "").empty());
  }
}

// The two thresholds are checked separately. For {1, 60}, circle 2 with level 1 is refused, so a
// higher circle does not make up for a low level, and circle 0 with level 99 is refused as well.
// An empty list sets no condition.
TEST(MagicKeyOpenLv, CircleAndLevelBothCount) {
  struct Case {
    std::vector<int32_t> openLv;
    int64_t circle, level;
    bool met;
  } cases[] = {
      {{0, 60}, 0, 60, true}, {{0, 60}, 0, 59, false}, {{1, 60}, 0, 99, false},
      {{1, 60}, 2, 1, false}, {{1, 60}, 1, 60, true},  {{}, 0, 1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(MeetsMagicOpenLv(c.openLv, c.circle, c.level), c.met) << c.circle << "/" << c.level;
}

}  // namespace
