// The equipment advance, demonize and eliminate tables as they ship and the refinement screens'
// reads of them.
#include <gtest/gtest.h>

#include "config/server/equip_growth_tables.h"
#include "config/server/server_paths.h"
#include "item_pieces.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the equipment advance, demonize and eliminate tables and the functions the refinement
// screens use on them. The fixture loads three modules into three globals and clears them after
// each test. Tests on the fixture read the shipped rows, while the two AdvancePieces tests run on
// made-up pieces and need no table. Many of the functions take the current level and look one row
// ahead for the cost, and having no next row marks the maximum.
class EquipGrowthTablesTest : public TestHost {
 protected:
  EquipGrowthTablesTest() : registry_(ShippedServerRegistry()) {
    // The loop streams the module's name, so a failed load shows which of the three it was.
    for (std::string_view m : {server_path::kAdvanceEquipConfig, server_path::kDemonizeEquipCfg, server_path::kEliminateConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~EquipGrowthTablesTest() override {
    AdvanceEquipConfig.reset();
    DemonizeEquipCfg.reset();
    EliminateConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

using V = std::vector<int32_t>;

TEST_F(EquipGrowthTablesTest, Advance) {
  ASSERT_TRUE(AdvanceEquipConfig);
  const AdvanceEquipTable& t = *AdvanceEquipConfig;
  // Index l - 1 holds the values of level l. Slots 0 and 2 share this list, and slot 3 is compared
  // with its first three levels.
  const V slot0[] = {{560, 28, 56}, {1680, 84, 168}, {3360, 168, 336}, {5040, 252, 504}, {6720, 336, 672}, {8400, 420, 840}};
  const V slot1[] = {{560, 16, 32}, {1680, 48, 95}, {3360, 95, 189}, {5040, 142, 284}, {6720, 189, 378}, {8400, 237, 473}};
  for (int l = 1; l <= 6; ++l) {
    EXPECT_EQ(Values(AdvanceAttrs(t, 0, l)), slot0[l - 1]) << l;
    EXPECT_EQ(Values(AdvanceAttrs(t, 2, l)), slot0[l - 1]) << l;
    EXPECT_EQ(Values(AdvanceAttrs(t, 1, l)), slot1[l - 1]) << l;
  }
  for (int l = 1; l <= 3; ++l) EXPECT_EQ(Values(AdvanceAttrs(t, 3, l)), slot0[l - 1]);
  EXPECT_EQ(AdvanceAttrs(t, 1, 1)[1].type, 21);
  // Level 0 returns the usual kinds with zero values, not an empty list, so there is still an
  // attribute to read at index 0.
  EXPECT_EQ(Values(AdvanceAttrs(t, 0, 0)), (V{0, 0, 0}));
  EXPECT_EQ(AdvanceAttrs(t, 0, 0)[0].type, 5);
  EXPECT_FALSE(AdvanceIsMax(t, 0, 0));
  // The maximum is recognised by a missing next row: slot 1 at level 6 would need key 10007.
  EXPECT_TRUE(AdvanceIsMax(t, 1, 6)) << "no key 10007 in any map";
  EXPECT_FALSE(AdvanceIsMax(t, 4, 1)) << "slot 4's rows stand in the second map";
  // The cost is that of the next level, so level 0 reads the row of level 1 and level 5 that of
  // level 6.
  ASSERT_TRUE(AdvanceNextCost(t, 2, 0));
  EXPECT_EQ(AdvanceNextCost(t, 2, 0)->id, 107);
  EXPECT_EQ(AdvanceNextCost(t, 2, 5)->count, 6);
  EXPECT_EQ(AdvanceNextCost(t, 2, 6), nullptr);

  // A hand-made table keeps the rate cases independent of the shipped numbers.
  AdvanceEquipTable r;
  // Rows are circles and columns are current levels. Circle 0 takes its extra rates from rate1 and
  // circle 1 from rate2. For circle 1 at level 1, the base of 40 plus the last rate2 value of 10
  // gives 50, and grade 99 adds nothing.
  r.basicRate = {{100, 60, 50}, {90, 40}};
  r.extraRate[21] = RowsFromJson<AdvanceExtraRate>(R"({"rate1": [20, 15], "rate2": [10]})");
  struct Case {
    int32_t circle, level;
    std::vector<int32_t> grades;
    int32_t rate;
  } cases[] = {
      {0, 1, {21, 21}, 90},      // base 60 and two pieces of 15
      {0, 0, {}, 100},
      {0, 5, {21}, 15},          // no base row; past the rate list its last value
      {1, 1, {21, 99}, 50},      // a grade without a row adds nothing
      {3, 0, {21}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AdvanceSuccessRate(r, c.circle, c.level, c.grades), c.rate) << c.circle << "/" << c.level;
  // A warning is due while success is not certain, so 90 warns and 100 does not.
  EXPECT_TRUE(AdvanceNeedsWarning(90));
  EXPECT_FALSE(AdvanceNeedsWarning(100));

  // The last argument is a bit mask with one bit for each soul entry, lowest first: 0b10 leaves
  // entry 0 off and turns entry 1 on.
  auto soul = AdvanceSoulAttrs(t, 1, 0b10);
  ASSERT_EQ(soul.size(), 2u);
  EXPECT_FALSE(soul[0].second);
  EXPECT_TRUE(soul[1].second);
  // A slot without soul entries gives an empty list even with each bit set.
  EXPECT_TRUE(AdvanceSoulAttrs(t, 9, ~0u).empty());
}

TEST(AdvancePieces, CircleOfAWornPiece) {
  constexpr int32_t kFirstPetSlot = 30;
  Pieces p;
  // For pet equipment the circle is the slot less the first pet slot, held between 0 and 3: 32
  // gives 2, 35 would give 5 and is cut to 3, and 28 would be negative and gives 0. The numbering
  // differs between the other families: itShenBingEquip1 is circle 0, but itShenDunEquip1 is
  // already circle 1.
  struct Case {
    int32_t type, slot, circle;
  } cases[] = {
      {ItemType::itBaseEquip, 0, 0},      {ItemType::itShenBingEquip1, 0, 0}, {ItemType::itNormalEquip1, 0, 1},
      {ItemType::itNormalEquip2, 0, 2},   {ItemType::itNormalEquip3, 0, 3},   {ItemType::itShenBingEquip2, 0, 1},
      {ItemType::itShenBingEquip4, 0, 3}, {ItemType::itShenDunEquip1, 0, 1},  {ItemType::itShenDunEquip3, 0, 3},
      {ItemType::itPetEquip, 30, 0},      {ItemType::itPetEquip, 32, 2},      {ItemType::itPetEquip, 35, 3},
      {ItemType::itPetEquip, 28, 0},      {ItemType::itFourInages, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EquipCircleLevel(*p.Add({.type = c.type, .nGodDemonType = c.slot}), kFirstPetSlot), c.circle)
        << c.type << "/" << c.slot;
}

TEST(AdvancePieces, SacrificeOffersBaseGradesFrom21ByGrade) {
  Pieces p;
  const PieceList bag = p.List({{.id = 1, .grade = 25},
                                {.id = 2, .grade = 20},
                                {.id = 3, .grade = 21},
                                {.id = 4, .type = ItemType::itNormalEquip1, .grade = 30},  // not base equipment
                                {.id = 5, .grade = 21}});
  // The result holds indices into the bag, not ids. Grade 20 and the normal piece drop out, the
  // two pieces of grade 21 keep their bag order as 2 and 4, and grade 25 at index 0 comes last.
  EXPECT_EQ(AdvanceSacrificePieces(bag), (std::vector<size_t>{2, 4, 0}));
  EXPECT_TRUE(AdvanceSacrificePieces({}).empty());
}

TEST_F(EquipGrowthTablesTest, Demonize) {
  ASSERT_TRUE(DemonizeEquipCfg);
  const DemonizeEquipTable& t = *DemonizeEquipCfg;
  // The fields a, b and c are attribute values; n188 and n189 are the counts of those two items.
  // The levels chosen lie around the changes: the first attribute grows by 110 a level up to 5,
  // then faster, and item 189 joins at level 11.
  struct Row {
    int32_t level, a, b, c, n188, n189;
  } rows[] = {{1, 110, 220, 15, 1, 0},    {5, 550, 1100, 75, 5, 0},     {6, 682, 1364, 90, 6, 0},
              {10, 1210, 2420, 150, 10, 0}, {11, 1370, 2740, 165, 10, 1}, {14, 1850, 3700, 210, 10, 4}};
  for (const Row& r : rows) {
    const DemonizePosRow* row = DemonizeRow(t, 1, 1, r.level);
    ASSERT_TRUE(row) << r.level;
    EXPECT_EQ(row->key, PackCountrySlotLevel(1, 1, r.level));
    EXPECT_EQ(Values(row->attr), (V{r.a, r.b, r.c})) << r.level;
    // The second entry exists from level 11 on, so the size is asserted before it is indexed.
    ASSERT_EQ(row->consume.size(), r.n189 ? 2u : 1u);
    EXPECT_EQ(row->consume[0].count, r.n188);
    if (r.n189) {
      EXPECT_EQ(row->consume[1].count, r.n189);
    }
  }
  EXPECT_EQ(Values(DemonizeAttrs(t, 1, 1, 0)), (V{0, 0, 0}));
  const ConsumeList* first = DemonizeNextCost(t, 1, 1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ((*first)[0].id, 188);
  EXPECT_EQ((*first)[0].count, 1);
  // Going from level 10 to 11 is the first step that needs both items.
  const ConsumeList* eleventh = DemonizeNextCost(t, 1, 1, 10);
  ASSERT_EQ(eleventh->size(), 2u);
  EXPECT_EQ((*eleventh)[0].count, 10);
  EXPECT_EQ((*eleventh)[1].id, 189);
  EXPECT_EQ((*eleventh)[1].count, 1);
  // An unknown key gives the fallback row, not null, so a caller has to compare the key to notice
  // the miss.
  EXPECT_EQ(DemonizeRow(t, 1, 99, 3)->key, kDemonizeFallbackKey) << "a key without a row";
  EXPECT_FALSE(DemonizeIsFull(t, 1, 1, 0));
  EXPECT_TRUE(DemonizeIsFull(t, 1, 1, 14));
  EXPECT_EQ(DemonizeNextCost(t, 1, 1, 14), nullptr);

  // Builds a bag lookup with the given counts of items 188 and 189 and zero of any other.
  auto bag = [](int64_t n188, int64_t n189) {
    return [=](int32_t id) -> int64_t { return id == 188 ? n188 : id == 189 ? n189 : 0; };
  };
  EXPECT_TRUE(DemonizeRemind(t, 1, 1, 10, true, true, bag(10, 1)));
  EXPECT_FALSE(DemonizeRemind(t, 1, 1, 10, true, true, bag(10, 0))) << "every entry is needed";
  // Either flag being false turns the reminder off however full the bag is, and so does level 14,
  // which has no next row.
  EXPECT_FALSE(DemonizeRemind(t, 1, 1, 10, false, true, bag(99, 99)));
  EXPECT_FALSE(DemonizeRemind(t, 1, 1, 10, true, false, bag(99, 99)));
  EXPECT_FALSE(DemonizeRemind(t, 1, 1, 14, true, true, bag(99, 99)));

  // The third argument selects the position list, 3 for qunxiongPos and 11 for shenbingPos. The
  // fourth is the current level, and rows above it are grey. The result points into the table, so
  // the table must outlive it.
  auto heroes = DemonizeSuitTips(t, 2, 3, 10);
  EXPECT_EQ(heroes.positions, &t.qunxiongPos);
  ASSERT_FALSE(heroes.rows.empty());
  for (const auto& [row, grey] : heroes.rows) {
    EXPECT_EQ(row->type, 2);
    EXPECT_EQ(grey, row->level > 10);
  }
  auto gods = DemonizeSuitTips(t, 2, 11, 0);
  EXPECT_EQ(gods.positions, &t.shenbingPos);
  for (const auto& [row, grey] : gods.rows) EXPECT_TRUE(grey);
}

TEST_F(EquipGrowthTablesTest, Eliminate) {
  ASSERT_TRUE(EliminateConfig);
  const EliminateTable& t = *EliminateConfig;
  ASSERT_GE(t.LevelAttr.size(), 10u);
  const V first[] = {{692, 38, 76, 19, 38, 3000, 7500},     {724, 39, 78, 20, 39, 3000, 12500},
                     {768, 41, 80, 20, 40, 3000, 20000},    {824, 44, 84, 21, 42, 3000, 25000},
                     {893, 48, 90, 23, 45, 3000, 32500},    {975, 53, 98, 25, 49, 3000, 37500},
                     {1071, 59, 108, 27, 54, 3000, 45000},  {1181, 66, 120, 30, 60, 3000, 50000},
                     {1298, 74, 148, 37, 74, 3000, 57500},  {1442, 83, 166, 42, 83, 3000, 62500}};
  for (int l = 1; l <= 10; ++l) {
    const EliminateLevelRow& r = t.LevelAttr[l - 1];
    EXPECT_EQ(r.level, l);
    EXPECT_EQ(Values(r.attr), first[l - 1]) << l;
    EXPECT_EQ(r.consume.type, 4);
    // The row of level 1 is free and the later ones checked here cost 500000, which is why the
    // reminder below comes on at level 0 with no coins.
    EXPECT_EQ(r.consume.count, l == 1 ? 0 : 500000);
  }
  ASSERT_EQ(t.QuicklyBuy.size(), 3u);
  EXPECT_EQ(t.QuicklyBuy[2].money.type, 10);
  EXPECT_EQ(t.QuicklyBuy[2].money.count, 1000);
  EXPECT_EQ(t.QuicklyBuy[2].materials.id, 353);
  ASSERT_EQ(t.tiaozhan.size(), 1u);
  EXPECT_EQ(t.tiaozhan[0].name, "挑战BOSS");

  using P = std::pair<int32_t, int32_t>;
  // Ten stars make a grade, and a full grade shows as star 10, not as star 0 of the next: level 10
  // is (1, 10) and level 11 is (2, 1). Level 0 is a case of its own, grade 1 without a star.
  EXPECT_EQ(EliminateGradeStar(0), P(1, 0));
  EXPECT_EQ(EliminateGradeStar(1), P(1, 1));
  EXPECT_EQ(EliminateGradeStar(10), P(1, 10));
  EXPECT_EQ(EliminateGradeStar(11), P(2, 1));
  EXPECT_EQ(EliminateGradeStar(20), P(2, 10));

  const auto top = static_cast<int32_t>(t.LevelAttr.size());
  EXPECT_TRUE(EliminateIsMax(t, top));
  EXPECT_FALSE(EliminateIsMax(t, top - 1));
  EXPECT_EQ(EliminateNextCost(t, top), nullptr);
  EXPECT_EQ(EliminateNextCost(t, 1)->count, 500000);
  EXPECT_EQ(EliminateFightPower(t, 0, [](int32_t) { return 1.0; }), 0);
  // Power is the sum of each value times the weight of its kind. With 0.5 for kind 5 and zero for
  // the others, level 1 gives 692 * 0.5 = 346.
  EXPECT_EQ(EliminateFightPower(t, 1, [](int32_t k) { return k == 5 ? 0.5 : 0.0; }), 346);

  EXPECT_FALSE(EliminateRemind(t, 0, false, 0));
  EXPECT_TRUE(EliminateRemind(t, 0, true, 0));
  EXPECT_TRUE(EliminateRemind(t, 1, true, 500000));
  EXPECT_FALSE(EliminateRemind(t, 1, true, 499999));
  // At the top level there is no next cost, so no amount of coins turns the reminder on.
  EXPECT_FALSE(EliminateRemind(t, top, true, 1LL << 40));
}

}  // namespace
