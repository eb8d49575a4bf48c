// The equipment star table and the GM growth equipment table as they ship, and the star bonus
// window's reads: total stars over the worn pieces, rows reached, cells, bonus and score.
#include <gtest/gtest.h>

#include "config/server/equip_star_tables.h"
#include "config/server/server_paths.h"
#include "item_pieces.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the star and GM growth modules for each test and checks their rows, then the functions
// built on the star rows. A star total, summed from worn pieces of the counted types, decides how
// many rows are reached; that count drives the bonus, the 8 by 8 cells and the score. Both tables
// live in globals that the constructor fills and the destructor empties, and T reads the star
// global directly, so it is valid only in between.
class EquipStarTablesTest : public TestHost {
 protected:
  EquipStarTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kEquipStarAttrConfig, server_path::kGmTuLongEquipCfg})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~EquipStarTablesTest() override {
    EquipStarAttrConfig.reset();
    GmTuLongEquipCfg.reset();
  }
  const EquipStarAttrTable& T() { return *EquipStarAttrConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

// A type missing from the bonus reads as 0, so it fails a comparison instead of stopping the test.
int64_t Sum(const StarBonus& b, int32_t type) {
  for (const AttrSum& s : b.attrs)
    if (s.type == type) return s.value;
  return 0;
}

TEST_F(EquipStarTablesTest, ShippedRowsFollowTheCycleTable) {
  ASSERT_TRUE(EquipStarAttrConfig && GmTuLongEquipCfg);
  ASSERT_EQ(T().StarAttr.size(), 64u);
  const int32_t kinds[] = {5, 9, 11, 21, 23, 120, 151, 39};
  const int32_t cycles[8][4] = {{1600, 50, 120, 800},    {1920, 60, 144, 960},   {2496, 78, 187, 1248},
                                {3494, 109, 262, 1747},  {5241, 164, 393, 2621}, {8386, 262, 629, 4194},
                                {14256, 445, 1069, 7130}, {25661, 801, 1924, 12834}};
  for (int n = 1; n <= 64; ++n) {
    const StarAttrRow& r = T().StarAttr[static_cast<size_t>(n - 1)];
    // Eight rows make a cycle: k is the place within it and picks the attribute type, while the
    // whole cycles before it pick the line of values. Row 10 has k = 1 in the second cycle, so it
    // must ask 50 stars and give type 9 with value 60.
    const int k = (n - 1) % 8;
    const int32_t* c = cycles[(n - 1) / 8];
    // A cycle has four values for eight rows: the first for k = 0, the second for 1 to 4, the
    // third for 5 and 6, the last for 7.
    const int32_t want = k == 0 ? c[0] : k <= 4 ? c[1] : k <= 6 ? c[2] : c[3];
    EXPECT_EQ(r.star, 5 * n);
    ASSERT_EQ(r.attr.size(), 1u) << n;
    EXPECT_EQ(r.attr[0].type, kinds[k]) << n;
    EXPECT_EQ(r.attr[0].value, want) << n;
  }

  ASSERT_EQ(T().EquipBaseAddCfg.size(), 20u);
  const StarSkillRow& s38 = T().EquipBaseAddCfg[8];
  EXPECT_EQ(s38.skillId, 38);
  EXPECT_EQ(s38.skillLevel, 1);
  EXPECT_EQ(s38.totalStar, 10);
  EXPECT_EQ(s38.posList.size(), 40u);
  // The attributes are optional, as the row for skill 36 below shows, so their presence is checked
  // before they are read.
  ASSERT_TRUE(s38.attr);
  EXPECT_DOUBLE_EQ((*s38.attr)[0].value, 0.05);
  EXPECT_DOUBLE_EQ((*T().EquipBaseAddCfg[11].attr)[0].value, 0.2);
  EXPECT_FALSE(T().EquipBaseAddCfg[0].attr) << "skill 36 has attributes at level 4 only";
  EXPECT_DOUBLE_EQ((*T().EquipBaseAddCfg[3].attr)[0].value, 0.05);

  const std::vector<GmTuLongDayRow>& days = GmTuLongEquipCfg->equipAttr1;
  ASSERT_EQ(days.size(), 9u);
  EXPECT_EQ(days[0].day, 1);
  EXPECT_EQ(days[8].day, 25);
  EXPECT_DOUBLE_EQ(days[8].attr[0].value, 250000);
  EXPECT_DOUBLE_EQ(days[6].attr[7].value, 0.002);  // day 15, type 147
  EXPECT_EQ(days[6].attr[7].type, 147);
}

TEST(EquipStar, TotalOverTheCountedTypes) {
  Pieces p;
  const PieceList worn = p.List({
      {.type = ItemType::itBaseEquip, .star = 3},
      {.type = ItemType::itNormalEquip3, .star = 4},
      {.type = ItemType::itShenBingEquip4, .star = 5},
      {.type = ItemType::itQingLongItem, .star = 6},
      {.type = ItemType::itTeJieItem, .star = 7},
      {.type = ItemType::itShenDunEquip1, .star = 100},  // not counted
      {.type = ItemType::itPetEquip, .star = 100},       // not counted
  });
  // 3 + 4 + 5 + 6 + 7 = 25. The uncounted pieces carry 100 stars each, so counting either would
  // show at once.
  EXPECT_EQ(GetEquipStarByType(worn), 25);
  EXPECT_EQ(GetEquipStarByType({}), 0);
}

TEST_F(EquipStarTablesTest, RowsReachedCellsBonusAndScore) {
  struct Case {
    int64_t stars;
    int32_t rows;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {44, 8}, {45, 9}, {319, 63}, {320, 64}, {100000, 64}};
  // The cases sit on both sides of the steps of five: 44 stars reach 8 rows and 45 reach 9. Beyond
  // 320 the count stays at the 64 rows that exist.
  for (const Case& c : cases) EXPECT_EQ(StarRowsReached(T(), c.stars), c.rows) << c.stars;

  StarBonus one = StarTotalBonus(T(), 5);
  ASSERT_EQ(one.attrs.size(), 1u);
  EXPECT_EQ(one.attrs[0].type, 5);
  EXPECT_EQ(one.attrs[0].value, 1600);
  EXPECT_EQ(one.entries, 1);

  const StarBonus all = StarTotalBonus(T(), 320);
  EXPECT_EQ(all.entries, 64);
  EXPECT_EQ(all.attrs.size(), 8u);
  // Type 5 opens every cycle, so its sum takes one value from each of the eight, 63054 in all. The
  // 64 entries merge into 8 attribute types.
  EXPECT_EQ(Sum(all, 5), 1600 + 1920 + 2496 + 3494 + 5241 + 8386 + 14256 + 25661);
  EXPECT_EQ(Sum(all, 39), 800 + 960 + 1248 + 1747 + 2621 + 4194 + 7130 + 12834);
  EXPECT_EQ(StarTotalBonus(T(), 4).entries, 0);

  // The cells hold the rows in order, eight to a line, so cells[0][7] is row 8 and cells[1][0] is
  // row 9. With 44 stars the first is reached and the second is not.
  const auto cells = StarCells(T(), 44);
  ASSERT_EQ(cells.size(), 8u);
  for (const auto& cell : cells) EXPECT_EQ(cell.size(), 8u);
  EXPECT_TRUE(cells[0][7].reached);
  EXPECT_EQ(cells[0][7].next_reached, false) << "row 9 needs 45";
  EXPECT_EQ(cells[0][6].next_reached, true);
  EXPECT_FALSE(cells[1][0].reached);
  // An empty value keeps "no next row" apart from "next row not reached".
  EXPECT_EQ(cells[7][7].next_reached, std::nullopt) << "the last row has no next";
  EXPECT_TRUE(StarCells(T(), 320)[7][7].reached);

  // Each row's score is rounded down before the sum: cycle 1 at 0.01 a point scores 16, 0.5 four
  // times, 1.2 twice and 8, so 26 where the rounded sum would be 28.
  auto score = [](const AttrList& attrs) {
    double s = 0;
    for (const AttrEntry& e : attrs) s += e.value * 0.01;
    return s;
  };
  EXPECT_EQ(StarCombatScore(T(), 44, score), 26);
  auto unit = [](const AttrList& attrs) {
    double s = 0;
    for (const AttrEntry& e : attrs) s += e.value * 1.5;
    return s;
  };
  // Ten stars reach two rows: 1600 × 1.5 = 2400 and 50 × 1.5 = 75. Both are whole, so rounding
  // plays no part.
  EXPECT_EQ(StarCombatScore(T(), 10, unit), 2400 + 75);
  // Without a score function the result is 0, even with every row reached.
  EXPECT_EQ(StarCombatScore(T(), 320, {}), 0);
}

}  // namespace
