// The brocade shop, food boxes, word collection and showcase records through the real store, the
// consumption ranking's own rank told by the role id, and every shipped festival table's lists
// reading as the configs of the pages their windows store them for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/bag/item_data.h"
#include "game/common_new_activity/festival_rank_records.h"
#include "game/common_new_activity/festival_shop_show_records.h"
#include "runtime/models/game_vo_manager.h"

namespace shop_show_records_test {

class ShopShowRecords : public FestivalPageFixture {
 protected:
  ShopShowRecords() {
    if (!GameVoManager::Instance) vo_ = std::make_unique<GameVoManager>();
  }
  std::unique_ptr<GameVoManager> vo_;
  const std::string kView2 = ViewName::CommonNewActivityView2;
  const std::string kView6 = ViewName::CommonNewActivityView6;
  const std::string kView8 = ViewName::CommonNewActivityView8;
  const std::string kView23 = ViewName::CommonNewActivityView23;

  static BrocadeShopConfig Shop() {
    const auto row = [](int item, int64_t points, int32_t limit) {
      return BrocadeShopRow{.item = {.id = item, .count = 1}, .consume = {{.type = 0, .id = 303, .count = points}},
                            .needPoint = points, .limitCount = limit};
    };
    return {row(2552, 30, 2), row(301, 10, 5), row(33, 5, 0), row(310, 60, 1)};
  }
  static FestivalShopDiscountThreeRecord Buys(std::optional<int64_t> points, std::map<int32_t, FestivalShopBuyEntry> buys) {
    return {.nMycount = points, .tBuyData = std::move(buys)};
  }
  // The bag as the server's list fills it: what was given so far.
  void Give(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = 9000 + static_cast<int64_t>(bag_.size());
    bag_.push_back(r);
    ItemData::Instance->SetDataList(bag_);
  }
  std::vector<ItemRecord> bag_;
};

TEST_F(ShopShowRecords, BrocadeRowsAreTheStoredConfigsRowsForTheKeysThatNameOne) {
  Store(kView8, T::ShopDiscountTwo, Buys(25, {{4, {1, 204}}, {9, {0, 209}}, {2, {3, 202}}, {0, {0, 200}}}), Shop());
  const FestivalPageRecord first = Built(kView8, T::ShopDiscountTwo);
  const FestivalPageRecord again = Built(kView8, T::ShopDiscountTwo);
  const auto* r = first.As<BrocadeShopPageRecord>();
  const auto* r2 = again.As<BrocadeShopPageRecord>();
  ASSERT_TRUE(r && r2);
  // Keys 2 and 4 in ascending order; 0 and 9 name no row.
  ASSERT_EQ(r->tAwardList.size(), 2u);
  EXPECT_EQ(r->tAwardList[0].nNum, 202);
  EXPECT_EQ(r->tAwardList[0].count, 3);
  EXPECT_EQ(r->tAwardList[1].nNum, 204);
  EXPECT_EQ(r->tAwardList[0].view_name, kView8);
  EXPECT_EQ(r->nMycount, 25);
  // The rows are the stored config's own, the same on every build.
  const auto* stored = data().GetEntry(kView8, T::ShopDiscountTwo)->sever_config.As<BrocadeShopConfig>();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(r->tAwardList[0].cfg.get(), &(*stored)[1]);
  EXPECT_EQ(r->tAwardList[1].cfg.get(), &(*stored)[3]);
  EXPECT_EQ(r2->tAwardList[0].cfg.get(), r->tAwardList[0].cfg.get());
}

TEST_F(ShopShowRecords, BrocadePointsFallBackToTheBagAndOnlyTheServersPointsCount) {
  struct Case {
    const char* what;
    std::optional<int64_t> points;
    std::map<int32_t, FestivalShopBuyEntry> buys;
    int64_t shown;
    int dot;
  };
  Give(303, 40);
  const Case cases[] = {
      // No points sent: the tokens in the bag are shown, nothing counts.
      {"no points", std::nullopt, {}, 40, 0},
      // 25 points: rows 2 (10) and 3 (5) are within reach, row 3 is unlimited and never counts.
      {"25 points", 25, {}, 25, 1},
      {"row 2 bought out", 25, {{2, {5, 202}}}, 25, 0},
      // 60 points: rows 1, 2 and 4.
      {"60 points", 60, {{1, {1, 201}}}, 60, 3},
      {"60 points, row 1 bought out", 60, {{1, {2, 201}}}, 60, 2},
  };
  for (const Case& c : cases) {
    Store(kView8, T::ShopDiscountTwo, Buys(c.points, c.buys), Shop());
    const FestivalPageRecord built = Built(kView8, T::ShopDiscountTwo);
    const auto* r = built.As<BrocadeShopPageRecord>();
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->nMycount, c.shown) << c.what;
    EXPECT_EQ(Dot(kView8, T::ShopDiscountTwo), c.dot) << c.what;
  }
  // A config without costs gives no bag count.
  BrocadeShopConfig free = Shop();
  free[0].consume.clear();
  Store(kView8, T::ShopDiscountTwo, Buys(std::nullopt, {}), free);
  EXPECT_EQ(Built(kView8, T::ShopDiscountTwo).As<BrocadeShopPageRecord>()->nMycount, 0);
}

TEST_F(ShopShowRecords, FoodBoxesShowEachPacksStagesBoughtAndNothingWithoutARecord) {
  const GiftPack three = {{.yb = 98}, {.yb = 196}, {.yb = 294}};
  Store(kView2, T::MidAutumnFoodBox, FestivalGiftDiscountRecord{.gift_list = {1, 3}}, GiftDiscountConfig{three, three, three});
  const FestivalPageRecord built = Built(kView2, T::MidAutumnFoodBox);
  const auto* r = built.As<MidAutumnFoodBoxPageRecord>();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->tListMidAutumn.size(), 3u);
  EXPECT_EQ(r->tListMidAutumn[0].nStatus, 1);
  // Sold out: as many stages bought as the pack has.
  EXPECT_EQ(r->tListMidAutumn[1].nStatus, static_cast<int32_t>(r->tListMidAutumn[1].stages.size()));
  EXPECT_EQ(r->tListMidAutumn[2].nStatus, 0) << "a missing entry reads 0";
  EXPECT_EQ(r->tListMidAutumn[2].index, 3);
  data().SetCommonNewActivityTypeData(kView2, T::MidAutumnFoodBox, {}, KindValuePtr::Make(GiftDiscountConfig{three}));
  EXPECT_TRUE(Built(kView2, T::MidAutumnFoodBox).As<MidAutumnFoodBoxPageRecord>()->tListMidAutumn.empty());
}

TEST_F(ShopShowRecords, TheWordCollectionCountsFromTheBagAloneAndHoldsItsConfig) {
  const WordExchangeConfig words = {
      {.index = 1, .needItems = {{.id = 23, .count = 1}, {.id = 24, .count = 1}}, .awardItem = {{.id = 2552, .count = 1}}},
      {.index = 2, .needItems = {{.id = 301, .count = 2}}, .awardItem = {{.id = 30, .count = 50}}},
      // An item without config is never in the bag.
      {.index = 3, .needItems = {{.id = 999999, .count = 1}}, .awardItem = {{.id = 310, .count = 1}}},
  };
  const auto store = [&] { data().SetCommonNewActivityTypeData(kView23, T::CollectWord, {}, KindValuePtr::Make(words)); };
  store();
  EXPECT_EQ(Dot(kView23, T::CollectWord), 0);
  Give(23, 1);
  Give(301, 1);
  store();
  EXPECT_EQ(Dot(kView23, T::CollectWord), 0) << "one word of each exchange missing";
  Give(24, 1);
  store();
  EXPECT_EQ(Dot(kView23, T::CollectWord), 1);
  const FestivalPageRecord built = Built(kView23, T::CollectWord);
  const auto* r = built.As<CollectWordPageRecord>();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->tListBossJizi.size(), 3u);
  EXPECT_TRUE(r->tListBossJizi[0].isEnought);
  EXPECT_FALSE(r->tListBossJizi[1].isEnought);
  EXPECT_FALSE(r->tListBossJizi[2].isEnought);
  EXPECT_EQ(r->tListBossJizi[1].view_name, kView23);
  ASSERT_NE(r->sever_config, nullptr);
  EXPECT_EQ(r->tListBossJizi[1].cfg.get(), &(*r->sever_config)[1]);
  EXPECT_EQ(r->sever_config.get(), data().GetEntry(kView23, T::CollectWord)->sever_config.As<WordExchangeConfig>());
  // Without a config: no rows, no config, no dot.
  data().SetCommonNewActivityTypeData(kView23, T::CollectWord, {}, {});
  const FestivalPageRecord none = Built(kView23, T::CollectWord);
  ASSERT_NE(none.As<CollectWordPageRecord>(), nullptr);
  EXPECT_TRUE(none.As<CollectWordPageRecord>()->tListBossJizi.empty());
  EXPECT_EQ(none.As<CollectWordPageRecord>()->sever_config, nullptr);
  EXPECT_EQ(Dot(kView23, T::CollectWord), 0);
}

TEST_F(ShopShowRecords, TheShowcasesCarryTheirConfigOrNothing) {
  const FestivalShowcaseConfig show{.role = {0, 0}, .chibang = 3001, .title = 12, .roleClintShow = {{.id = 2552, .count = 1}}};
  for (int type : {T::ModelShow, T::ShowChi}) {
    data().SetCommonNewActivityTypeData(kView2, type, {}, KindValuePtr::Make(show));
    EXPECT_EQ(Dot(kView2, type), 0);
  }
  const FestivalPageRecord model = Built(kView2, T::ModelShow);
  const FestivalPageRecord chi = Built(kView2, T::ShowChi);
  ASSERT_TRUE(model.As<ModelShowPageRecord>() && model.As<ModelShowPageRecord>()->tClientShow);
  EXPECT_EQ(model.As<ModelShowPageRecord>()->tClientShow->chibang, 3001);
  ASSERT_TRUE(chi.As<ShowChiPageRecord>() && chi.As<ShowChiPageRecord>()->config);
  EXPECT_EQ(chi.As<ShowChiPageRecord>()->config->title, 12);
  data().SetCommonNewActivityTypeData(kView6, T::ModelShow, {}, {});
  EXPECT_FALSE(Built(kView6, T::ModelShow).As<ModelShowPageRecord>()->tClientShow);
}

// Before the server's first record: the daily pack stands at day 1 with nothing bought, while
// the New-Year shopping and the Teachers' Day flag give no record at all.
TEST_F(ShopShowRecords, PagesBeforeTheServersRecord) {
  const std::string kView11 = ViewName::CommonNewActivityView11;
  const std::string kView27 = ViewName::CommonNewActivityView27;
  data().SetCommonNewActivityTypeData(kView27, T::GiftBuy, {}, KindValuePtr::Make(GiftBuyConfig{{GiftBuyLevel{.yb = 98}}}));
  const FestivalPageRecord pack = Built(kView27, T::GiftBuy);
  ASSERT_NE(pack.As<GiftBuyPageRecord>(), nullptr);
  EXPECT_EQ(pack.As<GiftBuyPageRecord>()->day, 1);
  EXPECT_EQ(pack.As<GiftBuyPageRecord>()->level, 0);
  data().SetCommonNewActivityTypeData(kView11, T::NewYearShopping, {}, KindValuePtr::Make(NewYearShoppingConfig{NewYearDay{}}));
  EXPECT_FALSE(Built(kView11, T::NewYearShopping));
  data().SetCommonNewActivityTypeData(kView23, T::TeacherDayFlag, {}, {});
  EXPECT_FALSE(Built(kView23, T::TeacherDayFlag));
  EXPECT_EQ(Dot(kView23, T::TeacherDayFlag), 0);
}

// Two players of one name (merged servers): the entry with the player's role id is theirs; only
// entries without an id fall back to the name, the last match winning.
TEST_F(ShopShowRecords, TheOwnConsumptionRankIsTheEntryOfTheRoleIdThenTheLastNameMatch) {
  auto E = [](const char* name, int64_t total, std::optional<int64_t> id) {
    return FestivalRankEntry{.name = std::string(name), .totalRe = total, .roleId = id};
  };
  struct Case {
    const char* what;
    std::vector<FestivalRankEntry> entries;
    int place;
  };
  const Case cases[] = {
      {"own id second, the same name with another id third", {E("x", 900, 1), E("me", 600, 77), E("me", 300, 78)}, 2},
      {"the same name with another id before the own", {E("me", 900, 78), E("me", 600, 77)}, 2},
      {"only another id of the name", {E("me", 900, 78), E("x", 600, 1)}, 0},
      {"no ids: the last name match", {E("me", 900, std::nullopt), E("x", 600, std::nullopt), E("me", 300, std::nullopt)}, 3},
      {"an id wins over a later entry without one", {E("me", 900, 77), E("me", 600, std::nullopt)}, 1},
      {"the own entry past the configured ranks", {E("a", 900, 1), E("b", 800, 2), E("c", 700, 3), E("d", 600, 4), E("me", 500, 77)}, 0},
  };
  GameVoManager::Instance->GetMainRoleVo().name = "me";
  GameVoManager::Instance->GetMainRoleVo().role_id = 77;
  const ConsumeRankConfig cfg{.rankAward = {{.needYb = 1000}, {.needYb = 500}, {.needYb = 200}, {.needYb = 100}}, .rankNeedYb = 100};
  for (const Case& c : cases) {
    Store(kView6, T::ConsumeRank, FestivalRankRecord{.myReCount = 600, .tRankData = c.entries}, cfg);
    const FestivalPageRecord built = Built(kView6, T::ConsumeRank);
    ASSERT_NE(built.As<RankPageRecord>(), nullptr) << c.what;
    EXPECT_EQ(built.As<RankPageRecord>()->nMyRankNum, c.place) << c.what;
  }
}

// Every list a host window hands the store reads as the config of the page it is stored for.
TEST_F(ShopShowRecords, EveryShippedListReadsAsItsPagesConfig) {
  for (int view = 1; view <= kFestivalHostViews; ++view) {
    const FestivalHostView* host = festival_host_views::Of(view);
    // View 28 reads the festival celebration's typed table (its own tests read its lists).
    if (!host || !host->table || view == 28) continue;
    const auto table = ctrl().GetActConfigSpid(host->table);
    ASSERT_NE(table, nullptr) << host->table;
    for (const FestivalPageRow& row : host->rows) {
      const FestivalPageKind* kind = data().kinds().Find(row.page_type);
      if (!row.list_key || !kind || !kind->read_config || !table->HasList(row.list_key)) continue;
      std::optional<std::string> error;
      kind->read_config(table, row.list_key, error);
      EXPECT_FALSE(error) << host->table << "." << row.list_key << ": " << error.value_or("");
    }
  }
}

}  // namespace shop_show_records_test
