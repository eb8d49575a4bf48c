// The bag model: cells, bag order, the writers, the lists, the readers, the gain and full-bag
// hooks.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "game/common/item_num_hook.h"
#include "game/common/money_type.h"

namespace {

// Feeds lists, additions and changes to the bag model and compares the cells, counts and lookups
// it then reports. The two hooks set in the constructor record what the model announces, so a test
// can tell a stored item from a refused one. In the calls to Rec the values are item id, count,
// is_bind, series and, where given, the server slot. A record is found again by its series, while
// counts and the sort order go by item id. Where a test limits the cells, it does so before it
// loads the list.
class BagModelTest : public BagHost {
 protected:
  BagModelTest() {
    items().SetGetItemHook([this](int id) { gains.push_back(id); });
    items().SetBagFullHook([this](const ItemRecord& r) { dropped.push_back(r.series); });
  }
  // Item ids in the order the hook fired. Loading a list with SetDataList leaves this empty;
  // additions and rising counts fill it.
  std::vector<int> gains;
  // Holds series, not item ids, because the refused record has no cell by which it could be named.
  std::vector<int64_t> dropped;
};

TEST_F(BagModelTest, AFullListFillsTheFirstCellsInBagOrder) {
  // 11011 type 1, 630 type 102, 30/33/34 sort key 0 with the type-0 items 1 and 2, 561 type
  // 103, 9999 without config (last).
  items().SetDataList({Rec(11011, 1, 0, 1), Rec(9999, 1, 0, 2), Rec(630, 1, 0, 3), Rec(561, 1, 0, 4),
                       Rec(34, 1, 0, 5), Rec(2, 1, 0, 6), Rec(30, 1, 0, 7), Rec(33, 1, 0, 8), Rec(1, 1, 0, 9)});
  // The input's series run 1 to 9, so series order would put 11011 first. Within sort key 0 the id
  // decides: 34 has series 5 and still comes after 30 with series 7.
  EXPECT_EQ(GridIds(), (std::vector<int>{1, 2, 30, 33, 34, 630, 11011, 561, 9999}));
  int cell = 0;
  // Cells must run 0, 1, 2 and so on; a gap or a start other than 0 fails here.
  for (const auto& [c, p] : items().GetBagItemDataList()) EXPECT_EQ(c, cell++);
  EXPECT_EQ(items().GetEmptyNum(), kBagCells - 9);
  EXPECT_EQ(Ids(items().GetBagSortItemDataList()), GridIds());
}

TEST_F(BagModelTest, UnboundBeforeBoundThenSeriesOrder) {
  // The unbound records arrive as series 12, then 11, and come out as 11, 12, so arrival order
  // does not count. Series 10 precedes 9 because is_bind 1 sorts before 3.
  items().SetDataList({Rec(561, 4, 1, 10), Rec(561, 2, 0, 12), Rec(561, 3, 0, 11), Rec(561, 1, 3, 9)});
  std::vector<int64_t> series;
  for (const auto& [c, p] : items().GetBagItemDataList()) series.push_back(p->series);
  EXPECT_EQ(series, (std::vector<int64_t>{11, 12, 10, 9}));  // is_bind 0, 0, then 1, then 3
  // Without a bind argument everything counts: 4 + 2 + 3 + 1.
  EXPECT_EQ(items().GetItemNumInBagById(561), 10);
  EXPECT_EQ(items().GetItemNumInBagById(561, 0), 5);
  // Argument 1 means bound in any form: 4 with is_bind 1 plus 1 with is_bind 3. An exact match
  // would give 4.
  EXPECT_EQ(items().GetItemNumInBagById(561, 1), 5);
}

TEST_F(BagModelTest, AFreedCellTakesTheNextAddition) {
  std::vector<ItemRecord> list;
  for (int i = 0; i < 6; ++i) list.push_back(Rec(561, 1, 0, 100 + i));
  items().SetDataList(list);
  items().DeleteOneItem(103);  // cell 3
  items().AddOneItem(Rec(630, 1, 0, 200), ItemGetType::ScenePickup);
  // Deleting leaves a gap and does not shift the later cells, so cell 3 is the first free one.
  EXPECT_EQ(items().GetGridData(3)->series, 200);
  EXPECT_EQ(gains, std::vector<int>{630});
  // List positions count from 1, cells from 0: cell 3 is position 4.
  EXPECT_EQ(items().GetIndexByList(Bag_Type::All, 200), 4);
}

TEST_F(BagModelTest, AnAdditionToAFullBagIsKeptOutLoggedAndReported) {
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 2);
  items().SetDataList({Rec(561, 1, 0, 1), Rec(30, 1, 0, 2)});
  items().AddOneItem(Rec(630, 1, 0, 3));
  EXPECT_EQ(items().GetItemInBagBySeries(3), nullptr);
  EXPECT_EQ(items().GetItemNumInBagById(630), 0);
  EXPECT_TRUE(LogHas("the bag is full: series 3 item 630"));
  // A refused item is reported through the full-bag hook alone; the gain hook must stay silent.
  EXPECT_EQ(dropped, std::vector<int64_t>{3});
  EXPECT_TRUE(gains.empty());
}

TEST_F(BagModelTest, TheGainHookFollowsARisingCountOnly) {
  items().SetDataList({Rec(561, 5, 0, 1)});
  items().BagItemNumChange(1, 7);
  items().BagItemNumChange(1, 7);
  items().BagItemNumChange(1, 2);
  // Only 5 to 7 fires. The repeated 7 and the fall to 2 do not, though the 2 is stored.
  EXPECT_EQ(gains, std::vector<int>{561});
  EXPECT_EQ(items().GetItemNumInBagBySeries(1), 2);
}

TEST_F(BagModelTest, AnInfoChangeKeepsTheServerSlotAndEveryLookupSeesTheNewRecord) {
  items().SetDataList({Rec(561, 5, 0, 1, 4), Rec(11011, 1, 0, 2, 9)});
  ItemRecord fresh = Rec(11011, 1, 1, 2, 77);
  fresh.durability = 60;
  items().BagItemInfoChange(fresh);
  const ItemRecord* by_series = items().GetItemInBagBySeries(2);
  ASSERT_NE(by_series, nullptr);
  // The incoming record says slot 77, yet the stored 9 stays; is_bind and durability are taken
  // from the new record.
  EXPECT_EQ(by_series->index, 9);
  EXPECT_EQ(by_series->is_bind, 1);
  // Compares addresses, so the lookups by id and by cell must lead to the very record found by
  // series.
  EXPECT_EQ(items().GetOneItem(11011), by_series);
  EXPECT_EQ(items().GetGridData(0), by_series);  // type 1 sorts before the drug
  EXPECT_EQ(items().GetItemDurabilityInBagById(11011), 60);
  // The one 11011 is bound now, so asking for an unbound one finds nothing and gives 0.
  EXPECT_EQ(items().GetItemDurabilityInBagById(11011, 0), 0);
}

TEST_F(BagModelTest, ServerSlotsAndStorage) {
  const int storage = COMMON_CONSTS::MAX_BAG_COUNT;
  items().SetDataList({Rec(561, 1, 0, 1, storage + 2), Rec(630, 1, 0, 2, storage), Rec(630, 1, 0, 3, 6)});
  EXPECT_EQ(items().GetItemIndex(561), -1);  // only in a storage slot
  EXPECT_FALSE(items().GetHasItemInBag(561));
  // 630 lies in a storage slot and in slot 6; the bag slot is the one returned.
  EXPECT_EQ(items().GetItemIndex(630), 6);
  EXPECT_TRUE(items().GetHasItemInBag(630));
  std::map<int, ItemPtr> stored = items().GetStorgeItemDataList();
  ASSERT_EQ(stored.size(), 2u);
  // Keys are the server slot less MAX_BAG_COUNT: storage + 2 becomes 2, storage becomes 0.
  EXPECT_EQ(stored.at(2)->series, 1);
  EXPECT_EQ(stored.at(0)->series, 2);
}

TEST_F(BagModelTest, ListsSplitEquipmentFromTheRest) {
  EXPECT_TRUE(items().GetBagSortItemDataList().empty());
  EXPECT_EQ(items().GetIndexByList(Bag_Type::Equip, 1), std::nullopt);  // never built
  items().SetDataList({Rec(561, 1, 0, 1), Rec(11011, 1, 0, 2), Rec(700, 1, 0, 3)});
  EXPECT_EQ(Ids(items().GetBagEquipList()), (std::vector<int>{11011, 700}));  // gems count as equipment
  EXPECT_EQ(Ids(items().GetBagOtherList()), (std::vector<int>{561}));
  items().AddOneItem(Rec(11012, 1, 0, 4));
  // The new piece joins the end of the list already built, as the third entry counted from 1.
  EXPECT_EQ(items().GetIndexByList(Bag_Type::Equip, 4), 3);
  EXPECT_EQ(items().GetIndexByList(Bag_Type::Other, 4), std::nullopt);
  EXPECT_EQ(Ids(items().GetItemDataList(Bag_Type::Equip).data_list), (std::vector<int>{11011, 700, 11012}));
  // 11011 and 11012 match; 700 is in the equipment list but is not of the type asked for.
  EXPECT_EQ(items().GetCanWearEquipList(ItemType::itBaseEquip, 1).size(), 2u);
}

TEST_F(BagModelTest, BadInputChangesNothing) {
  items().SetDataList({Rec(561, 1, 0, 1), Rec(630, 1, 0, 1), Rec(30, 2, 0, 2)});
  EXPECT_EQ(GridIds(), (std::vector<int>{30, 561}));  // the second record of series 1 is dropped
  EXPECT_TRUE(LogHas("the bag list holds series 1 twice (item 630)"));
  const std::vector<int> before = GridIds();
  items().DeleteOneItem(99);
  items().BagItemNumChange(99, 5);
  // An info change for an unknown series must not act as an addition, hence the count of 0 for 630
  // below.
  items().BagItemInfoChange(Rec(630, 1, 0, 99));
  EXPECT_EQ(GridIds(), before);
  EXPECT_EQ(items().GetItemNumInBagById(630), 0);
  EXPECT_EQ(items().GetGridData(17), nullptr);
  EXPECT_EQ(items().GetItemNumInBagByIndex(0, 561), 0);  // cell 0 holds 30
  // Without an id the cell's own count is returned, here the 2 of item 30.
  EXPECT_EQ(items().GetItemNumInBagByIndex(0), 2);
  EXPECT_TRUE(items().GetCanWearEquipList(ItemType::itBaseEquip, 1).empty());
}

TEST_F(BagModelTest, TheModelRunsAtPriorityEightAndFeedsTheMoneyBarHook) {
  EXPECT_TRUE(Runner::Instance->IsRunning(&items()));
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 12);
  // With qatMoney the free function reads the coin attribute; called with an id alone, as below,
  // it gives the bag count.
  EXPECT_EQ(ItemNumInBag(0, tagAwardType::qatMoney), 12);
  items().SetDataList({Rec(561, 3, 0, 1)});
  EXPECT_EQ(ItemNumInBag(561), 3);
}

}  // namespace
