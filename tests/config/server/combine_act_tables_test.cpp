// The merged-server celebration: the selector and its four libraries as they ship, the library
// choice by merged server count and what the celebration's pages compute.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/server/combine_act_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Follows the celebration from the shipped selector to the figures on its pages. The selector
// module fills the global CombineActConfig, a merged server count picks a library number from it,
// and the library is then loaded as a module of its own with a single record. The page functions
// take that record with plain numbers such as the day or the amount bought, so they are tested
// without a server.
class CombineActTablesTest : public TestHost {
 protected:
  CombineActTablesTest() : registry_(ShippedServerRegistry()), loader_(std::make_unique<ConfigManager>()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kCombineActConfig)).is_loaded_mark());
  }
  ~CombineActTablesTest() override { CombineActConfig.reset(); }
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> loader_;
};

TEST_F(CombineActTablesTest, ShippedSelectorAndLibraries) {
  ASSERT_TRUE(CombineActConfig);
  const CombineActTable& t = *CombineActConfig;
  EXPECT_EQ(t.LimitShop, 5);
  EXPECT_EQ(t.TeHuiShop, 100);
  EXPECT_EQ(t.limintTimeRank, "CbLimintShop");
  EXPECT_EQ(t.rechargeRankFileO, "rechargeRankO.txt");
  EXPECT_TRUE(t.ConfigAll.empty());
  ASSERT_EQ(t.LibIndex.size(), 4u);

  // Each row is an item id, its count and its effect. The same seven gifts are expected on all
  // five days of all four libraries.
  const int32_t gift[][3] = {{966, 1, 41}, {969, 1, 41}, {7748, 3, 42}, {1073, 50, 42},
                             {977, 5, 43}, {978, 1, 43}, {999, 1, 43}};
  for (int32_t lib = 1; lib <= 4; ++lib) {
    SCOPED_TRACE(lib);
    auto module = loader_->GetServerConfig(CombineActLibPath(lib)).As<CombineActLibModule>();
    ASSERT_TRUE(module);
    // A library file is a list, and its only element is the record that the pages work with.
    ASSERT_EQ(module->size(), 1u);
    const CombineActLib& l = module->front();
    EXPECT_EQ(l.ActDayCount, 5);
    ASSERT_EQ(l.loginGift.size(), 5u);
    for (const AwardList& day : l.loginGift) {
      ASSERT_EQ(day.size(), 7u);
      for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(day[i].type, 0);
        EXPECT_EQ(day[i].id, gift[i][0]);
        EXPECT_EQ(day[i].count, gift[i][1]);
        EXPECT_EQ(day[i].effect, gift[i][2]);
        EXPECT_EQ(day[i].bind, 1);
        EXPECT_EQ(day[i].importantLevel, 1);
      }
    }
    EXPECT_GE(l.rechargeRankAward.size(), 4u);
  }
}

TEST_F(CombineActTablesTest, LibraryByMergedServerCount) {
  // Count 0 shares library 1 with count 1. The last library still covers 999, while 1000 and -3
  // come back to library 1.
  const std::pair<int32_t, int32_t> picks[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {999, 4}, {1000, 1}, {-3, 1}};
  for (auto [count, lib] : picks) EXPECT_EQ(CombineActLibNumber(*CombineActConfig, count), lib) << count;
  // Count 3 lies in both ranges, 1 to 9 and 3 to 4, so the second row wins with library 3. Count 5
  // lies only in the first and gives 2.
  auto overlap = RowsFromJson<CombineActTable>(
      R"({"LibIndex": [{"minCount": 1, "maxCount": 9, "Lib": 2}, {"minCount": 3, "maxCount": 4, "Lib": 3}]})");
  EXPECT_EQ(CombineActLibNumber(overlap, 3), 3) << "a later matching row overrides";
  EXPECT_EQ(CombineActLibNumber(overlap, 5), 2);

  auto lib4 = CombineActLibFor(999);
  ASSERT_TRUE(lib4);
  // refreshYb differs between libraries 4 and 1, which makes it a usable mark of the one that was
  // picked.
  EXPECT_EQ(lib4->refreshYb, CombineActLibFor(4)->refreshYb);
  EXPECT_NE(lib4->refreshYb, CombineActLibFor(0)->refreshYb);
  // The record stays valid after the loader drops its module.
  Advance(ConfigManager::kIdleSeconds + 2, 1.0);
  // lib4 was taken before the clock passed kIdleSeconds, so the handle itself has to keep the
  // record alive.
  EXPECT_EQ(lib4->ActDayCount, 5);
  CombineActConfig.reset();
  EXPECT_FALSE(CombineActLibFor(1)) << "no selector, no library";
}

TEST_F(CombineActTablesTest, CelebrationPages) {
  auto lib = CombineActLibFor(1);
  ASSERT_TRUE(lib);
  // Days count from 1 and the celebration lasts ActDayCount days, here 5, so days 0 and 6 fall
  // just outside.
  EXPECT_FALSE(CombineCelebrationShown(*lib, 0));
  EXPECT_TRUE(CombineCelebrationShown(*lib, 1));
  EXPECT_TRUE(CombineCelebrationShown(*lib, 5));
  EXPECT_FALSE(CombineCelebrationShown(*lib, 6));
  // On day 3 there are 1500 - 1000 = 500 seconds left of the day, plus days 4 and 5 in full,
  // 173300 in all. Day 9 is past the end and gives 0, not a negative time.
  EXPECT_EQ(CombineCelebrationTimeLeft(*lib, 3, 1000, 1500), 500 + 2 * 86400);
  EXPECT_EQ(CombineCelebrationTimeLeft(*lib, 9, 1000, 1500), 0);

  // Rows start at index 0, so day 2 is row 1. Its czCount is an inclusive limit: the exact amount
  // is enough and one less is not.
  const int32_t need = lib->dailyRecharge[1].czCount;
  EXPECT_TRUE(CombineDailyRechargeClaimable(*lib, 2, true, need));
  EXPECT_FALSE(CombineDailyRechargeClaimable(*lib, 2, true, need - 1));
  EXPECT_FALSE(CombineDailyRechargeClaimable(*lib, 2, false, need));
  EXPECT_FALSE(CombineDailyRechargeClaimable(*lib, 6, true, 1 << 30)) << "a day without a row";

  // Four limits are set, yet the result has three slots, one for each of the first three places,
  // holding the index of the player there or nullopt.
  CombineActLib rank;
  for (int32_t limit : {3000, 2000, 1000, 500}) rank.rechargeRankAward.push_back({limit, {}});
  using P = std::vector<std::optional<size_t>>;
  EXPECT_EQ(CombineRankPlaces(rank, {5000, 2500, 1200}), (P{0, 1, 2}));
  // Each player takes the first free place it reaches: 2500 cannot hold place 1.
  EXPECT_EQ(CombineRankPlaces(rank, {2500, 2400, 900}), (P{std::nullopt, 0, 1}));
  EXPECT_EQ(CombineRankPlaces(rank, {}), (P{std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(CombineRankPlaces(rank, {400}), (P{std::nullopt, std::nullopt, std::nullopt}));

  const auto& offers = lib->teHuiShop;
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(CombineTeHuiOfferOf(*lib, 0), &offers[0]);
  EXPECT_EQ(CombineTeHuiOfferOf(*lib, 2), &offers[2]);
  // The offer index is held at the last offer, so 7 still shows the third one, while the shop
  // itself closes as soon as the count reaches the three offers.
  EXPECT_EQ(CombineTeHuiOfferOf(*lib, 7), &offers[2]);
  EXPECT_TRUE(CombineTeHuiShopOpen(*lib, 2));
  EXPECT_FALSE(CombineTeHuiShopOpen(*lib, 3));

  // Packs are numbered from 1 and tiers from 0. A tier past the end shows the last one but can't
  // be bought, and an unknown pack gives a null tier.
  const auto& pack1 = lib->TeHuiGiftCfg[0];
  EXPECT_EQ(CombineGiftTierOf(*lib, 1, 1), &pack1[1]);
  EXPECT_EQ(CombineGiftTierOf(*lib, 1, 5), &pack1.back());
  EXPECT_TRUE(CombineGiftBuyable(*lib, 1, 1));
  EXPECT_FALSE(CombineGiftBuyable(*lib, 1, 2));
  EXPECT_EQ(CombineGiftTierOf(*lib, 9, 0), nullptr);
  EXPECT_FALSE(CombineGiftBuyable(*lib, 9, 0));

  // The callback stands for the bag and returns how many of an item are held.
  auto bag = [](int32_t id) -> int64_t { return id == 7750 ? 1 : id == 7751 ? 1 : id == 7752 ? 1 : 0; };
  EXPECT_EQ(CombineBossJiziRemind(*lib, bag), 1) << "only the first exchange is covered";
  EXPECT_EQ(CombineBossJiziRemind(*lib, [](int32_t) { return 10; }), 3);

  const CombineLimitGoods& goods = lib->limitShop[0];
  EXPECT_EQ(CombineLimitShopLeft(goods, 1), goods.limitCount - 1);
  // What is left stops at 0 when more was bought than the limit allows.
  EXPECT_EQ(CombineLimitShopLeft(goods, 99), 0);
}

}  // namespace
