// The castle awards, the treasure points exchange and the storage cell prices as they ship, and
// what the exchange window and the cell purchase make of them.
#include <gtest/gtest.h>

#include "config/server/bag_tables.h"
#include "config/server/castle_treasure_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class CastleTreasureTablesTest : public TestHost {
 protected:
  CastleTreasureTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m :
         {server_path::kTvkAwardConfig, server_path::kTreasureIntegralCfg, server_path::kUserDepotCfg,
          server_path::kBagConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~CastleTreasureTablesTest() override {
    TvkAward.reset();
    TreasureIntegral.reset();
    UserDepotCfg.reset();
    BagConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

std::vector<std::vector<int32_t>> Triples(const AwardList& list) {
  std::vector<std::vector<int32_t>> out;
  for (const AwardEntry& e : list) out.push_back({e.type, e.id, e.count});
  return out;
}

TEST_F(CastleTreasureTablesTest, ShippedCastleAwards) {
  ASSERT_TRUE(TvkAward);
  ASSERT_EQ(TvkAward->VirtualIcon.size(), 2u);
  EXPECT_EQ(TvkAward->VirtualIcon[0].index, (std::vector<int32_t>{1}));
  EXPECT_EQ(TvkAward->VirtualIcon[0].headtitleItemId, 1737);
  EXPECT_EQ(TvkAward->VirtualIcon[1].index, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(TvkAward->VirtualIcon[1].headtitleItemId, 1736);

  const TvkGuildAward& g = TvkAward->guildAward;
  ASSERT_EQ(g.firstAward.size(), 5u);
  ASSERT_EQ(g.normalAward.size(), 5u);
  using T = std::vector<std::vector<int32_t>>;
  EXPECT_EQ(Triples(g.firstAward[0]), (T{{15, 0, 4000}, {7, 0, 2888}, {0, 517, 5}}));
  EXPECT_EQ(Triples(g.normalAward[2]), (T{{15, 0, 500}, {7, 0, 888}, {0, 517, 1}}));
  EXPECT_EQ(Triples(g.firstAward[3]), (T{{7, 0, 888}, {5, 0, 8000000}}));
  EXPECT_EQ(Triples(g.normalAward[4]), (T{{7, 0, 488}, {5, 0, 3000000}}));
  // A place's normal award is the first award of the place below it, down to place 3.
  for (size_t p = 0; p + 1 < 3; ++p) EXPECT_EQ(Triples(g.normalAward[p]), Triples(g.firstAward[p + 1])) << p + 1;

  const TvkLeaderPrivilege& lp = TvkAward->LeaderPrivilege;
  EXPECT_EQ(lp.tvkWeapon.id, 1);
  EXPECT_TRUE(lp.tvkWeapon.award.empty());
  EXPECT_EQ(lp.tvkTitle.id, 2);
  EXPECT_EQ(lp.tvkTitle.Titleid, 30);
  EXPECT_EQ(lp.tvkStore.id, 3);
  EXPECT_TRUE(lp.tvkStore.store.empty());
}

TEST_F(CastleTreasureTablesTest, ShippedExchangeGroups) {
  ASSERT_TRUE(TreasureIntegral);
  ASSERT_EQ(TreasureIntegral->size(), 5u);
  const char* names[] = {"兑换武器", "兑换衣服", nullptr, nullptr, "兑换材料"};
  for (size_t g = 0; g < 5; ++g) {
    const TreasureExchangeGroup& group = (*TreasureIntegral)[g];
    SCOPED_TRACE(g + 1);
    EXPECT_EQ(group.type, static_cast<int32_t>(g + 1));
    if (names[g]) {
      EXPECT_EQ(group.name, names[g]);
    }
    for (size_t r = 0; r < group.ExChangeData.size(); ++r) {
      const TreasureExchangeRow& row = group.ExChangeData[r];
      EXPECT_EQ(row.id, static_cast<int32_t>(r + 1));
      ASSERT_EQ(row.award.size(), 1u);
      EXPECT_EQ(row.award[0].count, 1);
      EXPECT_EQ(row.award[0].bind.value_or(-1), g == 4 ? 1 : 0);
      EXPECT_EQ(row.sex.has_value(), g == 1);
      ASSERT_EQ(row.consume.size(), 1u);
      if (g == 4) {
        EXPECT_TRUE(CostsNothing(row.consume));
        EXPECT_EQ(row.job, 0);
      } else {
        EXPECT_EQ(row.consume[0].count, 1);
        EXPECT_EQ(row.consume[0].bind.value_or(-1), 0);
        EXPECT_TRUE(row.job >= 1 && row.job <= 3);
      }
    }
  }
  const auto& weapons = (*TreasureIntegral)[0].ExChangeData;
  ASSERT_EQ(weapons.size(), 12u);
  for (size_t r = 0; r < 12; ++r) {
    EXPECT_EQ(weapons[r].job, static_cast<int32_t>(r % 3 + 1));
    const int32_t scores[] = {50, 100, 200, 300};
    EXPECT_EQ(weapons[r].needScore, scores[r / 3]);
    EXPECT_EQ(weapons[r].consume[0].id, static_cast<int32_t>(3201 + r));
    EXPECT_EQ(weapons[r].award[0].id, static_cast<int32_t>(3204 + r));
  }
  const auto& clothes = (*TreasureIntegral)[1].ExChangeData;
  ASSERT_GE(clothes.size(), 6u);
  for (size_t r = 0; r < 6; ++r) {
    EXPECT_EQ(clothes[r].needScore, 40);
    EXPECT_EQ(clothes[r].job, static_cast<int32_t>(r / 2 + 1));
    EXPECT_EQ(clothes[r].sex, static_cast<int32_t>(r % 2));
    EXPECT_EQ(clothes[r].consume[0].id, static_cast<int32_t>(3221 + r));
    EXPECT_EQ(clothes[r].award[0].id, static_cast<int32_t>(3227 + r));
  }
  const std::pair<int32_t, int32_t> materials[] = {{20, 573}, {180, 574}, {20, 538}, {180, 539},
                                                   {180, 486}, {2, 507},   {4, 508},  {6, 509}};
  const auto& mats = (*TreasureIntegral)[4].ExChangeData;
  ASSERT_EQ(mats.size(), 8u);
  for (size_t r = 0; r < 8; ++r)
    EXPECT_EQ(std::make_pair(mats[r].needScore, mats[r].award[0].id), materials[r]) << r + 1;
}

TEST_F(CastleTreasureTablesTest, ExchangeWindowRowsForAPlayer) {
  auto groups = PickTreasureExchangeRows(*TreasureIntegral, 2, 1);
  ASSERT_EQ(groups.size(), 5u);
  ASSERT_EQ(groups[0].size(), 4u);
  EXPECT_EQ(groups[0][0].id, 2);
  EXPECT_EQ(groups[0][0].consume_id, 3202);
  EXPECT_EQ(groups[0][0].item_id, 3205);
  EXPECT_EQ(groups[0][0].group, 1);
  // Clothes also by sex: profession 2, sex 1 is the fourth row of each tier.
  ASSERT_FALSE(groups[1].empty());
  EXPECT_EQ(groups[1][0].id, 4);
  EXPECT_EQ(groups[1][0].consume_id, 3224);
  for (const auto& it : groups[1]) EXPECT_EQ((*TreasureIntegral)[1].ExChangeData[it.id - 1].sex, 1);
  // Every material row, for any profession, with its cost of no item.
  ASSERT_EQ(groups[4].size(), 8u);
  EXPECT_EQ(groups[4][0].consume_id, 0);
  EXPECT_EQ(groups[4][0].is_bind, 1);
  EXPECT_EQ(groups[4][7].group, 5);

  struct Case {
    const TreasureExchangeItem& row;
    int64_t bag, points;
    bool can;
  } cases[] = {
      {groups[0][0], 1, 50, true},   {groups[0][0], 0, 500, false}, {groups[0][0], 3, 49, false},
      {groups[4][0], 0, 20, true},   {groups[4][0], 0, 19, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanExchangeTreasure(c.row, c.bag, c.points), c.can) << c.row.group << "/" << c.row.id;

  // A table short of groups leaves the missing tabs empty.
  TreasureIntegralTable two(TreasureIntegral->begin(), TreasureIntegral->begin() + 2);
  auto short_groups = PickTreasureExchangeRows(two, 1, 0);
  ASSERT_EQ(short_groups.size(), 5u);
  EXPECT_FALSE(short_groups[1].empty());
  EXPECT_TRUE(short_groups[4].empty());
}

// Every piece a shipped exchange row hands in or gives, and every material, is an item of the
// shipped item tables (a row whose item has no config draws nothing), and the pieces are worn
// by the profession, and for clothes the sex, of their row.
TEST_F(CastleTreasureTablesTest, EveryShippedExchangeItemIsAnItemOfItsRowsWearer) {
  RegisterItemTables(*registry_);
  registry_->Require(std::string(table_path::kStdItems));
  ASSERT_TRUE(TreasureIntegral && StdItems);
  auto cond = [](const ItemConfigRecord& item, int kind) -> std::optional<int64_t> {
    if (item.conds)
      for (const ItemUseCond& c : *item.conds)
        if (c.cond == kind) return c.value;
    return std::nullopt;
  };
  for (const TreasureExchangeGroup& group : *TreasureIntegral) {
    for (const TreasureExchangeRow& row : group.ExChangeData) {
      std::vector<int32_t> ids;
      for (const AwardEntry& a : row.award) ids.push_back(a.id);
      if (!CostsNothing(row.consume))
        for (const ConsumeEntry& c : row.consume) ids.push_back(c.id);
      for (int32_t id : ids) {
        SCOPED_TRACE(testing::Message() << "group " << group.type << " row " << row.id << " item " << id);
        auto it = StdItems->find(id);
        ASSERT_NE(it, StdItems->end());
        if (row.job == 0) continue;
        EXPECT_EQ(cond(it->second, UseCondition::ucJob), row.job);
        if (row.sex) {
          EXPECT_EQ(cond(it->second, UseCondition::ucGender), *row.sex);
        }
      }
    }
  }
  StdItems.reset();
}

TEST_F(CastleTreasureTablesTest, StorageCellPrices) {
  ASSERT_TRUE(UserDepotCfg);
  const auto& prices = UserDepotCfg->ActivateGridsNeedYb;
  ASSERT_EQ(prices.size(), 225u);
  // Runs of 12 and 13 by turns at 25 x m.
  size_t k = 0;
  for (int m = 1; m <= 18; ++m)
    for (int n = 0; n < (m % 2 ? 12 : 13); ++n, ++k) ASSERT_EQ(prices[k], 25 * m) << k + 1;

  constexpr int32_t P = 42;
  struct Case {
    int32_t open, chosen;
    int64_t price;
  } cases[] = {
      {10, P, 0},                       // cells of the first page are free
      {P, P + 12, 12 * 25},
      {P + 12, P + 13, 50},
      {P, P + 13, 300 + 50},
      {P + 5, P + 3, 0},                // nothing past the open cells
      {P + 224, P + 225, 450},
      {P + 224, P + 1000, 450},         // past the end of the list counts 0
      {0, P + 225, 0},                  // (the sum of the whole list, checked below)
  };
  int64_t whole = 0;
  for (int32_t p : prices) whole += p;
  cases[7].price = whole;
  for (const Case& c : cases)
    EXPECT_EQ(StorageCellsPrice(*UserDepotCfg, c.open, c.chosen, P), c.price) << c.open << " -> " << c.chosen;
  EXPECT_EQ(StorageCellsPrice(*UserDepotCfg, 0, 2000000000, P), whole);
}

// The open-cell dialog prices a cell past the list at 0; the shipped storage has no such cell.
TEST_F(CastleTreasureTablesTest, EveryShippedStorageCellBeyondTheFirstPageHasAPrice) {
  ASSERT_TRUE(UserDepotCfg && BagConfig);
  const int32_t page = StoragePageCells(*BagConfig);
  ASSERT_GT(page, 0);
  const int64_t priced_cells = (int64_t{BagConfig->nDepotPages} - 1) * page;
  EXPECT_LE(priced_cells, static_cast<int64_t>(UserDepotCfg->ActivateGridsNeedYb.size()));
  for (int64_t i = 0; i < priced_cells && i < static_cast<int64_t>(UserDepotCfg->ActivateGridsNeedYb.size()); ++i)
    EXPECT_GT(UserDepotCfg->ActivateGridsNeedYb[static_cast<size_t>(i)], 0) << i + 1;
}

}  // namespace
