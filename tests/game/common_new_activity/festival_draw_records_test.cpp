// The records and red dots of the card flip, the egg smashing and the moon-tree chopping, built
// from small records and configs on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common_new_activity/festival_flip_egg_tree_records.h"

namespace draw_records_test {

namespace fd = festival_draws;
// Builds the card flip, egg and tree page records directly from a small record and config, with no
// store or page in between. The tests pass pointers to both inputs to a builder in festival_draws,
// where a null pointer stands for missing data, and read the result through DrawAs. The eggs also
// have their red dot checked, through SmashedTggCount on the same inputs.
const FestivalCall kDrawCall{.view_name = "CommonNewActivityView5"};

// The reference may point into p, which is a temporary in these calls, so it is good only until
// the full expression ends; callers that need the page longer copy it with auto. A missing record
// reads as a default Page, so the no-data checks hold for an absent record as well as an empty
// one.
template <class Page>
const Page& DrawAs(const FestivalPageRecord& p) {
  static const Page none{};
  return p.As<Page>() ? *p.As<Page>() : none;
}

// Both reward lists hold an entry with index 2: item 33 in the first, the given item in the
// second. An entry's first number is the index a turned card refers to.
FlopConfig Flips(int32_t item_of_index_2) {
  return {{10, 20}, 6, {AwardEntry{.id = 23, .count = 1}},
          {{{1, 0, 23, 1, 0, 0}, {2, 0, 33, 5, 0, 41}}, {{2, 0, item_of_index_2, 1, 0, 42}, {3, 0, 301, 1, 0, 0}}}};
}

TEST(FestivalDrawRecords, CardFlipCostsCardsAndTheRewardsOfItsOwnConfig) {
  struct Case {
    int32_t times;
    int64_t cost;
  };
  // The flips made pick the cost from {10, 20}: 0 gives 10 and 1 gives 20. At 2 the list is used
  // up and the cost is 0, while -1 is priced like no flips.
  for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 0}, Case{-1, 10}}) {
    const FestivalFlopRecord r{c.times, {}, {}};
    const FlopConfig cfg = Flips(600);
    EXPECT_EQ(DrawAs<FlopPageRecord>(fd::TreasureFlop(kDrawCall, &r, &cfg)).nFlopCost, c.cost) << c.times << " flips made";
  }
  // Card 4 turned over index 2 (the later list's entry wins); card 6 without its reward index;
  // card 5 over an index the config lacks; a card number past the grid is ignored.
  const FestivalFlopRecord turned{3, {4, 5, 9, 6}, {2, 7, 1}};
  // Cards and indexes pair by position, so index 1 belongs to card 9 and is dropped with it; it
  // does not slide on to card 6.
  FlopConfig cfg = Flips(600);
  auto built = DrawAs<FlopPageRecord>(fd::TreasureFlop(kDrawCall, &turned, &cfg));
  ASSERT_EQ(built.tTreasures.size(), 6u);
  EXPECT_EQ(built.nGridCount, 6);
  EXPECT_FALSE(built.tTreasures[0].bIsFlop);
  ASSERT_TRUE(built.tTreasures[3].tFlopReward);
  EXPECT_EQ(built.tTreasures[3].tFlopReward->id, 600);
  EXPECT_EQ(built.tTreasures[3].tFlopReward->effectui, 42);
  EXPECT_TRUE(built.tTreasures[4].bIsFlop);
  EXPECT_FALSE(built.tTreasures[4].tFlopReward);
  EXPECT_TRUE(built.tTreasures[5].bIsFlop);
  EXPECT_FALSE(built.tTreasures[5].tFlopReward);
  // A new config with another reward under index 2 shows its own.
  cfg = Flips(310);
  built = DrawAs<FlopPageRecord>(fd::TreasureFlop(kDrawCall, &turned, &cfg));
  EXPECT_EQ(built.tTreasures[3].tFlopReward->id, 310);
  // No data: no cards, no cost.
  const auto none = DrawAs<FlopPageRecord>(fd::TreasureFlop(kDrawCall, nullptr, &cfg));
  EXPECT_EQ(none.nGridCount, 0);
  EXPECT_TRUE(none.tTreasures.empty());
}

TEST(FestivalDrawRecords, EggRowsLogAndHammerDot) {
  const EggConfig cfg{100, 10, 20, {AwardEntry{.id = 23, .count = 1}}};
  FestivalSmashedTggRecord r;
  r.nGoldCount = 1;
  r.nRedCount = 2;
  r.nColorCount = 3;
  r.serverInfo = {{"路人甲|灵石×10|2"}, {"没有分隔"}};
  const auto built = DrawAs<EggPageRecord>(fd::SmashedTgg(kDrawCall, &r, &cfg));
  EXPECT_EQ(built.tLayerNumList, (std::vector<int32_t>{3, 2, 1})) << "colour, red, gold";
  // A row's values are the egg kind, 3 colour, 2 red and 1 gold. The row widths 3, 4 and 5 are
  // separate from the counts 3, 2 and 1 above.
  EXPECT_EQ(built.tEggTypeList, (std::vector<std::vector<int32_t>>{{3, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 1, 1}}));
  EXPECT_EQ(built.tServerRecord[0], (std::vector<std::string>{"路人甲", "灵石×10", "2"}));
  EXPECT_EQ(built.tServerRecord[1], (std::vector<std::string>{"没有分隔"}));
  EXPECT_EQ(built.tConsumeTip, (std::vector<int64_t>{100, 10, 20}));
  // The dot is a flag, not a sum: counts of 1, 2 and 3 still give 1.
  EXPECT_EQ(fd::SmashedTggCount(kDrawCall, &r, &cfg), 1);
  for (int kind = 0; kind < 3; ++kind) {
    FestivalSmashedTggRecord one;
    (kind == 0 ? one.nGoldCount : kind == 1 ? one.nRedCount : one.nColorCount) = 1;
    EXPECT_EQ(fd::SmashedTggCount(kDrawCall, &one, &cfg), 1) << kind;
  }
  const FestivalSmashedTggRecord empty;
  EXPECT_EQ(fd::SmashedTggCount(kDrawCall, &empty, &cfg), 0);
  EXPECT_TRUE(DrawAs<EggPageRecord>(fd::SmashedTgg(kDrawCall, nullptr, &cfg)).tEggTypeList.empty());
}

TEST(FestivalDrawRecords, TreeRecordCarriesItsConfigAndWithAServerRecordItsHp) {
  const HewTreeConfig cfg{{{100}, {900}}, 5000, {AwardEntry{.id = 2552, .count = 1}}, 77};
  const auto bare = DrawAs<HewTreePageRecord>(fd::HewTree(kDrawCall, nullptr, &cfg));
  ASSERT_TRUE(bare.config);
  EXPECT_EQ(bare.showAward.size(), 1u);
  EXPECT_FALSE(bare.actData);
  FestivalHewTreeRecord r;
  r.min_blood = 1200;
  r.hwe_num = 8;
  const auto built = DrawAs<HewTreePageRecord>(fd::HewTree(kDrawCall, &r, &cfg));
  ASSERT_TRUE(built.actData);
  EXPECT_EQ(built.actData->min_blood, 1200);
  // The full blood comes from the config, while min_blood comes from the server's record.
  EXPECT_EQ(built.max_blood, 5000);
  EXPECT_TRUE(DrawAs<HewTreePageRecord>(fd::HewTree(kDrawCall, &r, nullptr)).showAward.empty());
}

}  // namespace draw_records_test
