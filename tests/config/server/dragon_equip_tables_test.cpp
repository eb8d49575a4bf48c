// The dragon-soul equipment and exchange shop tables as they ship, and what the dragon-soul
// tab, the exchange window and the item tip compute from them.
#include <gtest/gtest.h>

#include "config/server/dragon_equip_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the dragon-soul equipment and exchange shop tables and the functions that derive costs,
// reminders, attributes, suit level, appearance and offer state from them. The fixture requires
// two modules, which fill three globals, and its destructor clears these. The tests first pin the
// ids and counts, then feed small level lists and made-up bags to the functions. Positions are
// one-based, while the lists that hold their rows start at index 0.
class DragonEquipTablesTest : public TestHost {
 protected:
  DragonEquipTablesTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDragonSoulEquipCfg)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDragonShopCfg)).is_loaded_mark());
  }
  ~DragonEquipTablesTest() override {
    DragonEquipModelEnum.reset();
    DragonSoulEquipCfg.reset();
    DragonShopCfg.reset();
  }
  const DragonSoulEquipTable& t() const { return *DragonSoulEquipCfg; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DragonEquipTablesTest, ShippedTables) {
  ASSERT_TRUE(DragonEquipModelEnum && DragonSoulEquipCfg && DragonShopCfg);
  EXPECT_EQ(DragonEquipModelEnum->at("WeaponIndex"), 1);
  EXPECT_EQ(DragonEquipModelEnum->at("ClothIndex"), 2);
  EXPECT_EQ(t().DragonEquip, (std::map<int32_t, int32_t>{{5301, 1}, {5302, 2}}));
  EXPECT_EQ(t().MaterialsItemID, (std::vector<int32_t>{5307, 5308, 5309, 5310, 5311, 5312}));
  ASSERT_EQ(t().ItemIDList.size(), 6u);
  ASSERT_EQ(t().Consume.size(), 6u);
  for (int32_t p = 1; p <= 6; ++p) {
    EXPECT_EQ(DragonPositionOfItem(t(), 5300 + p), p);
    ASSERT_EQ(t().Consume[p - 1].size(), 10u);
    for (int32_t s = 1; s <= 10; ++s) {
      const ConsumeList& c = t().Consume[p - 1][s - 1].consume;
      ASSERT_EQ(c.size(), 1u);
      // The first step takes the piece itself and later steps take the position's material.
      // Position 1 uses item 5301 once, then 50 of item 5307 for step 2 and 450 for step 10.
      EXPECT_EQ(c[0].id, s == 1 ? 5300 + p : 5306 + p) << p << "/" << s;
      EXPECT_EQ(c[0].count, s == 1 ? 1 : 50 * (s - 1)) << p << "/" << s;
    }
  }
  // Both neighbours of the range 5301 to 5306 must give no position; 5307 is a material, not a
  // piece.
  EXPECT_FALSE(DragonPositionOfItem(t(), 5300));
  EXPECT_FALSE(DragonPositionOfItem(t(), 5307));

  const DragonShopTable& shop = *DragonShopCfg;
  EXPECT_EQ(shop.openDay, 2);
  EXPECT_EQ(shop.materialsItemID, (std::vector<int32_t>{5309, 5310, 5311, 5312, 5307, 5308}));
  ASSERT_EQ(shop.itemList.size(), 6u);
  // The offers start at position 3 and wrap round to 1 and 2. Both arrays follow that order, so
  // each piece is paid for with its own position's material, such as 5303 with 5309.
  const int32_t got[] = {5303, 5304, 5305, 5306, 5301, 5302};
  const int32_t cost[] = {5309, 5310, 5311, 5312, 5307, 5308};
  for (size_t i = 0; i < 6; ++i) {
    const DragonShopOffer& o = shop.itemList[i];
    EXPECT_EQ(o.posIdx, static_cast<int32_t>(i + 1));
    EXPECT_EQ(o.maxCount, 1);
    ASSERT_EQ(o.awards.size(), 1u);
    EXPECT_EQ(o.awards[0].id, got[i]);
    EXPECT_EQ(o.awards[0].bind, 1);
    EXPECT_EQ(o.awards[0].quality, 0);
    EXPECT_EQ(o.awards[0].strong, 0);
    EXPECT_EQ(o.consumes[0].id, cost[i]);
    // The last two offers, the pieces of positions 1 and 2, cost twice as much as the others.
    EXPECT_EQ(o.consumes[0].count, i < 4 ? 30 : 60);
  }
}

TEST_F(DragonEquipTablesTest, CostsRemindersAndAttributes) {
  // The level is the current one: level 0 asks for the piece, level 1 for step 2's 50 and level 9
  // for step 10's 450.
  struct Case {
    int32_t level, item, count;
  } costs[] = {{0, 5301, 1}, {1, 5307, 50}, {9, 5307, 450}};
  for (const Case& c : costs) {
    const ConsumeEntry* e = DragonNextCost(t(), 1, c.level);
    ASSERT_TRUE(e) << c.level;
    EXPECT_EQ(e->id, c.item);
    EXPECT_EQ(e->count, c.count);
  }
  EXPECT_EQ(DragonNextCost(t(), 1, 10), nullptr) << "level 10 is the maximum";

  // Builds a bag lookup that reports n of one item and zero of any other, so a reminder can come
  // on through that item alone.
  auto bag = [](int32_t want, int64_t n) { return [want, n](int32_t id) -> int64_t { return id == want ? n : 0; }; };
  // Position 1 stands at level 1, position 3 at the maximum and the rest at 0. Position 1
  // therefore needs 50 of item 5307, and position 2 needs its own piece.
  const std::vector<int32_t> levels{1, 0, 10, 0, 0, 0};
  EXPECT_TRUE(DragonPositionRemind(t(), 1, levels, bag(5307, 50)));
  EXPECT_FALSE(DragonPositionRemind(t(), 1, levels, bag(5307, 49)));
  EXPECT_TRUE(DragonPositionRemind(t(), 2, levels, bag(5302, 1)));
  EXPECT_FALSE(DragonPositionRemind(t(), 3, levels, bag(5309, 1 << 30))) << "at the maximum";
  // The tab lights as soon as one position can be raised, here position 2.
  EXPECT_TRUE(DragonTabRemind(t(), levels, bag(5302, 1)));
  EXPECT_FALSE(DragonTabRemind(t(), levels, bag(1, 1)));

  EXPECT_EQ(DragonPositionAttrs(t(), 1, 0), nullptr);
  ASSERT_TRUE(DragonPositionAttrs(t(), 1, 1));
  AttrList total = DragonTotalAttrs(t(), {2, 0, 1, 0, 0, 0}, 2);
  // The expected sum is built by hand from position 1 at level 2 and position 3 at level 1, for
  // profession 2. Positions at level 0 add nothing. The comparison is by index, so the order of
  // the merged entries counts too.
  AttrList expect = AddAttrs(AttrsForJob(*DragonPositionAttrs(t(), 1, 2), 2), AttrsForJob(*DragonPositionAttrs(t(), 3, 1), 2));
  ASSERT_EQ(total.size(), expect.size());
  for (size_t i = 0; i < total.size(); ++i) {
    EXPECT_EQ(total[i].type, expect[i].type);
    EXPECT_EQ(total[i].value, expect[i].value);
  }
  EXPECT_TRUE(DragonTotalAttrs(t(), {0, 0, 0, 0, 0, 0}, 1).empty());
}

TEST_F(DragonEquipTablesTest, SuitAppearanceAndShop) {
  using V = std::vector<int32_t>;
  // The suit level is that of the lowest position, so a single 0 among higher levels gives 0.
  const std::pair<V, int32_t> suits[] = {
      {V{0, 0, 0, 0, 0, 0}, 0}, {V{3, 5, 0, 2, 2, 9}, 0}, {V{3, 5, 4, 2, 2, 9}, 2}, {V{10, 10, 10, 10, 10, 10}, 10}};
  for (const auto& [levels, suit] : suits) EXPECT_EQ(DragonSuitLevel(levels), suit);
  EXPECT_FALSE(DragonSuitSkillValue(t(), 1, 0)) << "suit level 0 has no skill row";
  ASSERT_TRUE(DragonSuitSkillValue(t(), 2, 3));
  for (const DragonSkillRow& r : t().SkillInfo) {
    if (r.job == 2 && r.suitlevel == 3) {
      // The table stores a hundred times the value that the function returns, and dividing by
      // 100.0 keeps the fraction.
      EXPECT_DOUBLE_EQ(*DragonSuitSkillValue(t(), 2, 3), r.value / 100.0);
    }
  }

  // The second argument says whether the item is of the function-item kind and the third picks the
  // male or the female model.
  auto weapon = DragonAppearanceOf(t(), 5301, true, true);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->index, DragonEquipModelEnumValues::WeaponIndex);
  EXPECT_EQ(weapon->model, *t().AttrCfg[0][0].male);
  auto cloth = DragonAppearanceOf(t(), 5302, true, false);
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->index, DragonEquipModelEnumValues::ClothIndex);
  EXPECT_EQ(cloth->model, *t().AttrCfg[1][0].fmale);
  EXPECT_FALSE(DragonAppearanceOf(t(), 5301, false, true)) << "only items of the function-item kind";
  // A valid piece, but DragonEquip maps just 5301 and 5302 to a model index, so position 3 has no
  // appearance.
  EXPECT_FALSE(DragonAppearanceOf(t(), 5303, true, true));

  const DragonShopOffer& offer = DragonShopCfg->itemList[0];
  // The second argument counts against maxCount: 1 - 1 leaves 0 and disables the offer.
  DragonShopState s = DragonShopOfferState(offer, 1);
  EXPECT_EQ(s.left, 0);
  EXPECT_TRUE(s.limited);
  EXPECT_FALSE(s.enabled);
  s = DragonShopOfferState(offer, 0);
  EXPECT_EQ(s.left, 1);
  EXPECT_TRUE(s.enabled);
  // The limit is changed on a copy, so the loaded table stays as shipped. A maxCount of 0 means no
  // limit, and the offer stays enabled at 50.
  DragonShopOffer unlimited = offer;
  unlimited.maxCount = 0;
  s = DragonShopOfferState(unlimited, 50);
  EXPECT_FALSE(s.limited);
  EXPECT_TRUE(s.enabled);
}

}  // namespace
