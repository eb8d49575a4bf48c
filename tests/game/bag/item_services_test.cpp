// What the cross-server features read of the item model, as one table: the shared config
// record, the virtual record of a currency, the missing id's log line, bag and currency counts
// (the arena shop score and the tournament score among them), the virtual item of an award kind
// and the military tail kind; and the change callback the tournament registers.
#include <gtest/gtest.h>

#include "bag_host.h"

namespace {

class ItemServicesTest : public BagHost {};

TEST_F(ItemServicesTest, TheLookupsTheCrossServerFeaturesRead) {
  Tables t = Fixture();
  t.items[79001] = Row(79001, ItemType::itMilitaryTail, "军衔尾饰");
  InstallTables(t);
  items().SetDataList({Rec(561, 3, 0, 1), Rec(561, 2, 1, 2)});
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 1200);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 80);
  role().SetAttr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE, 450);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE, 333);

  // The config record: one shared record per id; item 0 with an award type is its virtual item.
  EXPECT_EQ(items().GetItemConfig(561), items().GetItemConfig(561));
  ASSERT_NE(items().GetItemConfig(0, tagAwardType::qatMoney), nullptr);
  EXPECT_EQ(items().GetItemConfig(0, tagAwardType::qatMoney), items().GetItemConfig(65507));
  ClearLog();
  EXPECT_EQ(items().GetItemConfig(987654), nullptr);
  EXPECT_TRUE(LogHas("找不到物品配置,id:987654"));

  struct Count {
    int item_id;
    std::optional<int> type;
    int64_t want;
  } counts[] = {
      {561, std::nullopt, 5},                   // bound and unbound together
      {561, 0, 3},                              // unbound only
      {561, 1, 2},                              // bound only
      {630, std::nullopt, 0},                   // none in the bag
      {0, tagAwardType::qatMoney, 1200},        // coin
      {0, tagAwardType::qatYuanbao, 80},        // gold
      {0, tagAwardType::qatHonorPoint, 450},    // the arena shop's score
      {0, tagAwardType::qatElementFire, 333},   // the tournament's score
      {0, 9999, 0},                             // a kind the model does not know
  };
  for (const Count& c : counts)
    EXPECT_EQ(items().GetItemNumInBagById(c.item_id, c.type), c.want) << c.item_id << " type " << c.type.value_or(-1);

  EXPECT_EQ(ItemData::GetVirtualItemId(tagAwardType::qatMoney), 65507);
  EXPECT_EQ(ItemData::GetVirtualItemId(tagAwardType::qatBindMoney), std::nullopt);
  EXPECT_TRUE(ItemData::GetIsMilitaryTailEquip(79001));
  EXPECT_FALSE(ItemData::GetIsMilitaryTailEquip(561));
  EXPECT_FALSE(ItemData::GetIsMilitaryTailEquip(987654));

  // A registered callback hears a change; removed by the same value, it hears no more.
  int heard = 0;
  auto fn = std::make_shared<ItemData::ChangeFn>(
      [&heard](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ++heard; });
  Step(kFrameSeconds);
  items().NotifyDataChangeCallBack(fn);
  items().BagItemNumChange(1, 4);
  Step(kFrameSeconds);
  EXPECT_EQ(heard, 1);
  items().UnNotifyDataChangeCallBack(fn);
  items().BagItemNumChange(1, 6);
  Step(kFrameSeconds);
  EXPECT_EQ(heard, 1);
}

}  // namespace
