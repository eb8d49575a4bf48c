// The rune lists kept item by item, their rune-window flushes, and the bag queries.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "game/cloth/cloth_exchange_tables.h"

namespace {

// Checks the two rune lists of the bag model, one grouped by series and one of unidentified runes,
// together with the keys flushed to the rune window. A full list rebuilds and sorts both, and an
// addition enters its rune without a flush. Count changes and removals flush the lists that hold
// the rune, while an info change touches neither list. The last tests read the filtered series
// queries and the queries for gems, footprints and washed equipment from the same bag.
class RuneListsTest : public BagHost {
 protected:
  // Works on its own copy of the record. A smith_1 of 1 is what keeps a rune out of the
  // unidentified list.
  static ItemRecord Identified(ItemRecord r) {
    r.smith_1 = 1;
    return r;
  }
  std::vector<int> SeriesKeys() const {
    std::vector<int> keys;
    for (const auto& [series, list] : items_->GetBagRuneList()) keys.push_back(series);
    return keys;
  }
};

TEST_F(RuneListsTest, AFullListSortsEachSeriesHighestIdFirst) {
  // little runes 801..803 are of series 2 (sub-type 1)
  items().SetDataList({Rec(801, 1, 0, 1), Identified(Rec(803, 1, 0, 2)), Rec(802, 1, 0, 3), Rec(561, 1, 0, 4)});
  EXPECT_EQ(SeriesKeys(), std::vector<int>{2});
  // The order comes from the item id, not from the series, which would give 801, 803, 802.
  EXPECT_EQ(Ids(items().GetBagRuneList().at(2)), (std::vector<int>{803, 802, 801}));
  // Rune 803 is missing because it is identified; the others keep the descending order.
  EXPECT_EQ(Ids(items().GetRuneIdentifyList()), (std::vector<int>{802, 801}));
  EXPECT_EQ(rune_flushes(), (std::vector<std::string>{"rune_bag", "rune_identify_bag"}));
  rune_flushes().clear();
  items().SetDataList({Rec(561, 1, 0, 4)});  // no rune: no flush
  EXPECT_TRUE(rune_flushes().empty());
  EXPECT_TRUE(items().GetBagRuneList().empty());
}

TEST_F(RuneListsTest, AdditionsAppendQuietlyRemovalsAndCountsFlush) {
  items().SetDataList({});
  items().AddOneItem(Rec(802, 1, 0, 7));
  EXPECT_EQ(Ids(items().GetBagRuneList().at(2)), std::vector<int>{802});
  EXPECT_EQ(Ids(items().GetRuneIdentifyList()), std::vector<int>{802});
  EXPECT_TRUE(rune_flushes().empty());

  items().BagItemNumChange(7, 4);
  EXPECT_EQ(rune_flushes(), (std::vector<std::string>{"rune_bag", "rune_identify_bag"}));
  // The list has to show the new count as well, so the change must reach the record held there and
  // not just the grid.
  EXPECT_EQ(items().GetBagRuneList().at(2).front()->num, 4);
  rune_flushes().clear();

  items().DeleteOneItem(7);
  EXPECT_EQ(rune_flushes(), (std::vector<std::string>{"rune_bag", "rune_identify_bag"}));
  // The series key stays after its last rune is deleted, with an empty list behind it. A full list
  // without runes, as in the test above, removes the keys too.
  EXPECT_TRUE(items().GetBagRuneList().at(2).empty());
  EXPECT_TRUE(items().GetRuneIdentifyList().empty());
  rune_flushes().clear();

  // An identified rune is never in the unidentified list: its deletion flushes one key.
  items().AddOneItem(Identified(Rec(803, 1, 0, 8)));
  items().DeleteOneItem(8);
  EXPECT_EQ(rune_flushes(), std::vector<std::string>{"rune_bag"});
}

TEST_F(RuneListsTest, AnInfoChangeLeavesTheRuneListsAlone) {
  items().SetDataList({Rec(802, 1, 0, 7)});
  items().BagItemInfoChange(Identified(Rec(802, 1, 0, 7)));
  ASSERT_EQ(items().GetRuneIdentifyList().size(), 1u);
  EXPECT_EQ(items().GetRuneIdentifyList().front()->smith_1, 0);  // still the old record
  // A full list builds both lists anew, so it is what finally takes the identified rune out.
  items().SetDataList({Identified(Rec(802, 1, 0, 7))});
  EXPECT_TRUE(items().GetRuneIdentifyList().empty());
}

TEST_F(RuneListsTest, SeriesQueries) {
  // series 3: big runes 811..813 and the little rune 851
  items().SetDataList({Rec(851, 1, 0, 1), Rec(812, 1, 0, 2), Identified(Rec(851, 1, 0, 3)), Rec(811, 1, 0, 4)});
  EXPECT_EQ(Ids(items().GetBagRuneListByType(3)), (std::vector<int>{851, 851, 812, 811}));
  // The flag drops the identified 851 of series 3 and leaves the rest in the same order.
  EXPECT_EQ(Ids(items().GetBagRuneListByType(3, true)), (std::vector<int>{851, 812, 811}));
  EXPECT_EQ(Ids(items().GetBagSmallRuneListByType(3)), std::vector<int>{851});
  EXPECT_EQ(Ids(items().GetBagBigRuneListByType(3)), (std::vector<int>{812, 811}));
  EXPECT_TRUE(items().GetBagRuneListByType(5).empty());
}

TEST_F(RuneListsTest, BagQueries) {
  items().SetDataList({Rec(700, 1, 0, 1), Rec(700, 3, 0, 2), Rec(2005, 5, 0, 3), Rec(561, 2, 0, 4)});
  // One id for each record, so 700 comes twice for stacks of 1 and 3.
  EXPECT_EQ(items().GetAllGem(), (std::vector<int>{700, 700}));
  EXPECT_EQ(items().GetBagFourInagesItems(), (std::map<int, int>{{2005, 1}}));  // records, not counts
  EXPECT_TRUE(items().GetBagStoneList().empty());
  EXPECT_TRUE(ItemData::GetRuneAttrDataBySeries(2).empty());
  EXPECT_TRUE(ItemData::GetPanaceaItems().empty());
  EXPECT_TRUE(items().GetFootPrintList().empty());  // the shoe cabinet is not loaded
  ShoeCabinetConfig = std::make_shared<const ShoeCabinetTable>(ShoeCabinetTable{{{561, 1}, {630, 1}}});
  std::map<int, ItemPtr> prints = items().GetFootPrintList();
  // The cabinet names 561 and 630, but only 561 is in the bag, so there is one print.
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints.at(0)->series, 4);
  ShoeCabinetConfig.reset();
  EXPECT_FALSE(items().GetIsHaveWashAttrByItemId(700));
  ItemRecord washed = Rec(11011, 1, 0, 9);
  washed.smith_count = 1;
  // Packs 40 into the bits above the lower 16 and 9 into the lower 16: 40 * 65536 + 9 = 2621449.
  washed.smith_1 = (40 << 16) | 9;
  items().AddOneItem(washed);
  EXPECT_TRUE(items().GetIsHaveWashAttrByItemId(11011));
}

}  // namespace
