// The hero and pet growth tables as they ship, and the loader's guard on exercise levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/core/temp_assets.h"
#include "config/server/hero_pet_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the hero upgrade, hero exercise and pet tables and checks their rows and lookups. Each
// test makes its own registry, over the shipped files or over a small module written to temporary
// assets, so the fixture holds none and only empties the three globals afterwards. The shipped
// tests compare rows with known figures, and the last two show how the loader treats bad data:
// misplaced rows are cut off, while an unreadable field leaves no table at all.
class HeroPetTablesTest : public TestHost {
 protected:
  ~HeroPetTablesTest() override {
    HeroListConfig.reset();
    HeroExerciseCfg.reset();
    PetCofig.reset();
  }
};

TEST_F(HeroPetTablesTest, ShippedHeroUpgradeLine) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kHeroEventCfg)).is_loaded_mark());
  ASSERT_TRUE(HeroListConfig);
  const HeroListTable& t = *HeroListConfig;
  EXPECT_EQ(t.maxlev, 135);
  EXPECT_EQ(t.actorLV, 35);
  EXPECT_EQ(t.mergeid, 472);
  ASSERT_EQ(t.upgradecfg.size(), 135u);
  for (size_t i = 0; i < t.upgradecfg.size(); ++i) {
    const HeroUpgradeRow& r = t.upgradecfg[i];
    SCOPED_TRACE(i + 1);
    // The ids are consecutive from 260, so row 1 is 260 and row 135 is 394. Each row points to the
    // next id, and the last one to 0.
    EXPECT_EQ(r.currid, static_cast<int32_t>(260 + i));
    EXPECT_EQ(r.nextid, i + 1 < t.upgradecfg.size() ? r.currid + 1 : 0);
    EXPECT_EQ(r.ai, 6);
    if (i > 0) {
      EXPECT_GE(r.value, t.upgradecfg[i - 1].value);
      // Values rise strictly up to row 100. From row 101 on they stay at 2000000000, so only a
      // fall is ruled out there.
      if (i < 100) {
        EXPECT_GT(r.value, t.upgradecfg[i - 1].value);
      }
    }
    // Keeps the value within a signed 32-bit integer, whose maximum is 2147483647.
    EXPECT_LE(r.value, 2000000000);
  }
  const std::pair<int, int32_t> telling[] = {{1, 100000},      {2, 200000},        {3, 400000},
                                             {10, 4600000},    {20, 24600000},     {50, 277600000},
                                             {100, 1942700000}, {101, 2000000000}, {135, 2000000000}};
  for (auto [row, value] : telling) EXPECT_EQ(Nth(t.upgradecfg, row)->value, value) << row;

  // Looked up by currid and not by row number: 394 is the last of the 135 rows. The ids just
  // outside, 259 and 395, give null.
  ASSERT_TRUE(HeroUpgradeOf(394));
  EXPECT_EQ(HeroUpgradeOf(394)->nextid, 0) << "no form after the last";
  EXPECT_EQ(HeroUpgradeOf(300)->nextid, 301);
  EXPECT_EQ(HeroUpgradeOf(259), nullptr);
  EXPECT_EQ(HeroUpgradeOf(395), nullptr);
}

TEST_F(HeroPetTablesTest, ShippedExerciseLevels) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kHeroExerciseCfg)));
  ASSERT_TRUE(HeroExerciseCfg);
  EXPECT_EQ(HeroExerciseCfg->maxlev, 200);
  EXPECT_EQ(HeroExerciseCfg->upgradecfg.size(), 200u);
  // The samples lie on both sides of the points where the growth changes. Attribute 143 rises by 2
  // a level up to level 10, by 4 up to level 20 and by 6 from there to 26: 118, 122, then 158,
  // 164.
  struct Level {
    int32_t leve, mana, a143, a144;
  } levels[] = {{1, 140000, 100, 10000},  {10, 320000, 118, 14500}, {11, 350000, 122, 15500},
                {20, 620000, 158, 24500}, {21, 660000, 164, 26000}, {26, 860000, 194, 33500}};
  for (const Level& l : levels) {
    SCOPED_TRACE(l.leve);
    const HeroExerciseRow* r = HeroExerciseLevel(l.leve);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leve, l.leve);
    EXPECT_EQ(r->mana, l.mana);
    ASSERT_EQ(r->Attrs.size(), 2u);
    EXPECT_EQ(r->Attrs[0].type, 143);
    EXPECT_EQ(r->Attrs[0].value, l.a143);
    EXPECT_EQ(r->Attrs[1].type, 144);
    EXPECT_EQ(r->Attrs[1].value, l.a144);
  }
  EXPECT_EQ(HeroExerciseLevel(0), nullptr);
  EXPECT_TRUE(HeroExerciseLevel(200));
  EXPECT_EQ(HeroExerciseLevel(201), nullptr) << "past the highest level";
}

TEST_F(HeroPetTablesTest, ShippedPetsForSaleBesideTheNamedFields) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kPetEventCfg)).is_loaded_mark());
  ASSERT_TRUE(PetCofig);
  const BuyPetTable& buy = PetCofig->buyPet;
  EXPECT_EQ(buy.giftLevel, 62);
  EXPECT_EQ(buy.openLevel, 57);
  // The object mixes named fields such as giftLevel with rows under numbered keys, and only the
  // numbered ones may end up in the list.
  ASSERT_EQ(buy.list.size(), 3u) << "the named fields are no rows";
  struct Pet {
    int32_t petId, modelId, petAi, coinMaxNum, price, vipLevel, days, low, high;
  } pets[] = {{257, 724, 261, -1, 100000, 0, 0, 511, 1022},
              {258, 725, 262, 10, 150000, 0, 7, 818, 1635},
              {256, 723, 260, 5, 200000, 2, 0, 1022, 2044}};
  for (int id = 1; id <= 3; ++id) {
    SCOPED_TRACE(id);
    const PetBuyRow* r = PetForSale(id);
    // Ids count from 1 and the array from 0.
    const Pet& p = pets[id - 1];
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, id);
    EXPECT_EQ(r->petId, p.petId);
    EXPECT_EQ(r->modelId, p.modelId);
    EXPECT_EQ(r->petAi, p.petAi);
    EXPECT_EQ(r->coinMaxNum, p.coinMaxNum);
    EXPECT_EQ(r->consume.type, 5);
    EXPECT_EQ(r->consume.count, p.price);
    EXPECT_EQ(r->vipLevel, p.vipLevel);
    EXPECT_EQ(r->SuperpositionDay, p.days);
    ASSERT_EQ(r->attrCalc.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      // The six types are the odd numbers 9 to 19. Even indexes hold the low figure and odd ones
      // the high, so pet 257 has 511 at type 9 and 1022 at type 11.
      EXPECT_EQ(r->attrCalc[i].type, static_cast<int32_t>(9 + 2 * i));
      EXPECT_EQ(r->attrCalc[i].value, i % 2 == 0 ? p.low : p.high);
    }
  }
  EXPECT_EQ(PetForSale(0), nullptr);
  EXPECT_EQ(PetForSale(4), nullptr);

  const PetStrengthenConfig& s = PetCofig->StrengthenAttr;
  // The order matters in this comparison, and it is not the order in which the pets are sold.
  EXPECT_EQ(s.PetId, (std::vector<int32_t>{256, 257, 258}));
  EXPECT_EQ(s.times, 1800);
  EXPECT_EQ(s.attrType, (std::vector<int32_t>{9, 11, 13, 15, 17, 19, 21, 23, 25, 27}));
  std::vector<int32_t> multiples;
  for (const auto& m : s.multipleConfig) multiples.push_back(m.multiple);
  EXPECT_EQ(multiples, (std::vector<int32_t>{2, 3, 4, 6}));
  // Every pet for sale is one the strengthening applies to.
  for (const PetBuyRow& r : buy.list)
    EXPECT_NE(std::find(s.PetId.begin(), s.PetId.end(), r.petId), s.PetId.end()) << r.petId;
}

TEST_F(HeroPetTablesTest, ExerciseRowsOutOfPlaceAreCutOff) {
  TempAssets assets;
  // The third row carries level 4 and the fourth level 3, so from the third on a row's place no
  // longer matches its level.
  assets.Write(ServerModule(server_path::kHeroExerciseCfg),
               R"({"HeroExerciseCfg": {"maxlev": 4, "upgradecfg": [
                    {"leve": 1, "mana": 10}, {"leve": 2, "mana": 20}, {"leve": 4, "mana": 40}, {"leve": 3, "mana": 30}]}})");
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  // The module still loads; only the rows from the first misplaced one on are lost.
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kHeroExerciseCfg)));
  EXPECT_TRUE(LogHas("row 3 is level 4"));
  EXPECT_EQ(HeroExerciseLevel(2)->mana, 20);
  // Level 3 is in the file, but behind the misplaced row, so it is dropped as well and the lookup
  // gives null.
  EXPECT_EQ(HeroExerciseLevel(3), nullptr) << "never level 4's cost for level 3";
}

TEST_F(HeroPetTablesTest, APetTableThatDoesNotReadDefinesNothing) {
  TempAssets assets;
  // Here consume is an array, where a single object is expected, as in the shipped rows with their
  // one type and count.
  assets.Write(ServerModule(server_path::kPetEventCfg),
               R"({"PetCofig": {"buyPet": {"giftLevel": 62, "1": {"id": 1, "consume": [{"type": 5}]}}}})");
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  EXPECT_FALSE(registry.Require(ServerModule(server_path::kPetEventCfg)));
  // One bad field rejects the whole table, so no half-filled pet list is left behind.
  EXPECT_FALSE(PetCofig);
  // The message carries the path down to the field, including the row's key 1.
  EXPECT_TRUE(LogHas("PetCofig.buyPet.1.consume"));
}

}  // namespace
