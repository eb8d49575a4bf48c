// The grid key index: counts by id and bind state, records by id, the record count, through the
// grid's writers; the suit-position lookups; the god-field and blue-dragon tests.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "game/role/role_rule_tips_view.h"

namespace {

// Drives the bag grid through its writers and reads back the index kept beside it: the unbound and
// bound counts of an item id, its records in list order, and the total number of records. The
// helpers look into the index directly, while the model's own count and lookup calls are checked
// next to them, so the two have to agree after full lists, deletions, count changes and info
// changes. The suit-position tests call static lookups and need no grid. The god-field test
// installs extra item rows before it asks.
class KeyIndexTest : public BagHost {
 protected:
  // Element 0 is the unbound count and element 1 the bound one. An id without an entry reads as
  // -1, -1, so it can be told from an entry of 0, 0. Call it only after a first update, because
  // IdNum is dereferenced unchecked.
  std::array<int64_t, 2> Pair(int id) const {
    const auto& idnum = *items().grid_key_data_list().IdNum;
    auto it = idnum.find(id);
    return it == idnum.end() ? std::array<int64_t, 2>{-1, -1} : it->second;
  }
  // An id without a list and an id with an empty one both read as empty here.
  std::vector<int64_t> SeriesOf(int id) const {
    std::vector<int64_t> out;
    const auto& iddata = *items().grid_key_data_list().IdData;
    auto it = iddata.find(id);
    if (it != iddata.end())
      for (const ItemPtr& p : it->second) out.push_back(p->series);
    return out;
  }
  // Hides the base's items() with a read-only one, so a write in these tests has to go through
  // items_.
  const ItemData& items() const { return *items_; }
};

TEST_F(KeyIndexTest, CountsByBindStateFollowEveryWriter) {
  EXPECT_FALSE(items().grid_key_data_list().Count);  // no members before the first update
  EXPECT_EQ(items_->GetEmptyNum(), kBagCells);
  // Rec takes id, count, bind state and series. Item 561 thus has 5 bound and 3 unbound, and item
  // 30 has 9 with bind state 2.
  items_->SetDataList({Rec(561, 5, 1, 1), Rec(561, 3, 0, 2), Rec(30, 9, 2, 3)});
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{3, 5}));
  // Without a bind state the two counts are added: 3 + 5 = 8.
  EXPECT_EQ(items_->GetItemNumInBagById(561), 8);
  EXPECT_EQ(items_->GetItemNumInBagById(561, 0), 3);
  EXPECT_EQ(items_->GetItemNumInBagById(561, 1), 5);
  EXPECT_EQ(items_->GetItemNumInBagById(561, 2), 0);
  EXPECT_EQ(Pair(30), (std::array<int64_t, 2>{0, 9}));  // is_bind 2 counts as bound
  // Counts records, not pieces: three stacks, though they hold 17 pieces.
  EXPECT_EQ(*items().grid_key_data_list().Count, 3);

  items_->DeleteOneItem(1);  // the bound stack of 5
  // The entry stays with a bound count of 0, because the unbound stack is still there.
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{3, 0}));
  EXPECT_EQ(items_->GetItemNumInBagById(561), 3);
  EXPECT_EQ(SeriesOf(561), std::vector<int64_t>{2});
  EXPECT_EQ(*items().grid_key_data_list().Count, 2);

  // The second argument is the new count, not a difference. The stack goes 3, 5, 2, so the index
  // has to move by +2 and then by -3.
  items_->BagItemNumChange(2, 5);
  items_->BagItemNumChange(2, 2);  // 5 -> 2
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{2, 0}));
  EXPECT_EQ(items_->GetEmptyNum(), kBagCells - 2);
  items_->DeleteOneItem(2);
  EXPECT_EQ(SeriesOf(561), std::vector<int64_t>{});  // an id with no record has no list
  EXPECT_EQ(items_->GetItemNumInBagById(561), 0);
}

TEST_F(KeyIndexTest, AnInfoChangeMovesTheCountInOneStepAndKeepsTheListPlace) {
  items_->SetDataList({Rec(561, 4, 0, 1), Rec(561, 6, 0, 2), Rec(561, 1, 0, 3)});
  ASSERT_EQ(SeriesOf(561), (std::vector<int64_t>{1, 2, 3}));
  items_->BagItemInfoChange(Rec(561, 6, 1, 2));  // series 2 becomes bound
  // The 6 pieces of series 2 leave the unbound side, 4 + 6 + 1 = 11 down to 5, and join the bound
  // side in the same call.
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{5, 6}));
  EXPECT_EQ(SeriesOf(561), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(items_->GetItemInBagBySeriesAndItemId(2, 561)->is_bind, 1);
  EXPECT_EQ(*items().grid_key_data_list().Count, 3);

  // A record that changes its item id leaves the old id's counts; lookups by the old id pass it
  // over (they compare each record's own id), and the new id lists it after the next rebuild.
  items_->BagItemInfoChange(Rec(630, 1, 0, 1));
  // The 4 pieces of series 1 now belong to 630, so 5 - 4 = 1 unbound piece is left for 561.
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{1, 6}));
  EXPECT_EQ(Pair(630), (std::array<int64_t, 2>{1, 0}));
  EXPECT_EQ(items_->GetItemInBagBySeriesAndItemId(1, 561), nullptr);
  EXPECT_EQ(items_->GetOneItem(561)->series, 2);
  EXPECT_EQ(items_->GetOneItem(630), nullptr);
  // Sorting rebuilds the index. Until then 630 has a count but no listed record, which is why
  // GetOneItem just answered null.
  items_->SortBagList();
  EXPECT_EQ(items_->GetOneItem(630)->series, 1);
}

TEST_F(KeyIndexTest, AnEmptyFullListEmptiesTheIndex) {
  items_->SetDataList({Rec(561, 4, 0, 1), Rec(30, 1, 1, 2)});
  items_->SetDataList({});
  // After an empty full list the members exist and are empty, unlike before the first update, when
  // Count holds no value.
  EXPECT_EQ(*items().grid_key_data_list().Count, 0);
  EXPECT_TRUE(items().grid_key_data_list().IdNum->empty());
  EXPECT_TRUE(items().grid_key_data_list().IdData->empty());
  EXPECT_EQ(items_->GetItemNumInBagById(561), 0);
  EXPECT_EQ(items_->GetEmptyNum(), kBagCells);
  EXPECT_TRUE(items_->GetBagItemDataList().empty());
}

TEST_F(KeyIndexTest, UnknownHandlesAndMissingRecordsChangeNothing) {
  items_->SetDataList({Rec(561, 4, 0, 1)});
  // The record is valid and only the handle is unknown. Had it been counted, the pair below would
  // be 13, 0.
  items_->HandleGridKeyData("shuffle", std::make_shared<const ItemRecord>(Rec(561, 9, 0, 7)));
  items_->HandleGridKeyData("add");
  EXPECT_EQ(Pair(561), (std::array<int64_t, 2>{4, 0}));
  EXPECT_EQ(*items().grid_key_data_list().Count, 1);
}

TEST(ItemSuitPositions, RangesAndElements) {
  using G = EquipGuanWeiTypeIndex;
  namespace R = RoleRuleTipsView;
  // The answer holds the suit and the first and last position of its range, here 5 to 8.
  EXPECT_EQ(ItemData::GetSXSuitTypeByPos(G::ItShengXiaoEquipPos5),
            (ItemData::SuitRange{R::ShengXiaoEquipSuit2, G::ItShengXiaoEquipPos5, G::ItShengXiaoEquipPos8}));
  EXPECT_EQ(ItemData::GetSXSuitTypeByPos(G::ItShengXiaoEquipPos12)->suit, R::ShengXiaoEquipSuit3);
  // One position before the first range has no suit; the moon-elf check below does the same one
  // past the end.
  EXPECT_EQ(ItemData::GetSXSuitTypeByPos(G::ItShengXiaoEquipPos1 - 1), std::nullopt);
  EXPECT_EQ(ItemData::GetHuaShenSuitTypeByPos(G::ItHuaShenIceEquipPos10)->suit, R::HuaShenIceSuit);
  EXPECT_EQ(ItemData::GetXianYuSuitTypeByPos(EquipIndex::itGodField2Pos1)->suit, R::GodFieldSuit2);
  EXPECT_EQ(ItemData::GetWingSuitTypeByPos(G::ItWingEquipType2Pos4)->first, G::ItWingEquipType2Pos1);
  EXPECT_EQ(ItemData::GetMoonElfSuitTypeByPos(G::ItMoonElfEquipPos6)->suit, R::MoonElfEquipSuit);
  EXPECT_EQ(ItemData::GetMoonElfSuitTypeByPos(G::ItMoonElfEquipPos6 + 1), std::nullopt);
  EXPECT_EQ(ItemData::GetMythEraSuitTypeByPos(G::ItSeason4TokenEquip1Pos1)->suit, R::MythEraSeason4Suit1);
  EXPECT_EQ(ItemData::GetHuaShenTypeByPos(G::ItHuaShenThunderEquipPos1), ItemType::ItHuaShenThunderEquipItem);
  EXPECT_EQ(ItemData::GetHuaShenTypeByPos(G::ItWingEquipType1Pos1), std::nullopt);
}

TEST(ItemSuitPositions, BlueDragonLevels) {
  // Ten ids make a level from 1821 on: 1821 to 1830 give 1, 1831 gives 2, and 1911 to 1920 give
  // 10. Ids outside that span, such as 1820, 1921 or 100, give 1.
  const std::pair<int, int> cases[] = {{1821, 1}, {1830, 1}, {1831, 2}, {1825, 1}, {1911, 10},
                                       {1920, 10}, {1921, 1}, {1820, 1}, {100, 1}};
  for (auto [id, lv] : cases) EXPECT_EQ(ItemData::GetQingLongLv(id), lv) << id;
}

TEST_F(KeyIndexTest, GodFieldPiecesAndPets) {
  Tables t = Fixture();
  t.items[40] = Row(40, ItemType::itGodFieldEquip1);
  t.items[41] = Row(41, ItemType::itGodFieldEquip3);
  // Row 41 differs from row 40 in type and in diamondlv; it is still a god-field piece but no pet.
  t.items[41].diamondlv = 2;
  t.items[42] = Row(42, ItemType::itGodHats);
  InstallTables(std::move(t));
  EXPECT_TRUE(ItemData::IsGodFieldEquip(40));
  EXPECT_TRUE(ItemData::IsGodFieldPet(40));
  EXPECT_TRUE(ItemData::IsGodFieldEquip(41));
  EXPECT_FALSE(ItemData::IsGodFieldPet(41));
  EXPECT_FALSE(ItemData::IsGodFieldEquip(42));
  EXPECT_FALSE(ItemData::IsGodFieldEquip(0));
  // An id without an item row answers false, as id 0 does.
  EXPECT_FALSE(ItemData::IsGodFieldEquip(4321));
}

}  // namespace
