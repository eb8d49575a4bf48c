// What the festival pages read of the item model, as one table: the bag counts with and without
// a bind type, the config record's id, name and colour (nothing for an id without config), the
// change listener added once and removed by its function or its handle (an empty one ignored),
// and the bag map, empty before the first list.
#include <gtest/gtest.h>

#include "bag_host.h"

namespace {

class FestivalItemServicesTest : public BagHost {};

TEST_F(FestivalItemServicesTest, TheItemServicesTheFestivalPagesRead) {
  InstallTables(Fixture());
  EXPECT_TRUE(items().GetBagItemDataList().empty()) << "before the first list";
  items().SetDataList({Rec(561, 3, 0, 1), Rec(561, 2, 1, 2)});
  EXPECT_EQ(items().GetBagItemDataList().size(), 2u);

  struct Count {
    int item_id;
    std::optional<int> bind;
    int64_t want;
  } counts[] = {{561, std::nullopt, 5}, {561, 0, 3}, {561, 1, 2}, {630, std::nullopt, 0}};
  for (const Count& c : counts)
    EXPECT_EQ(items().GetItemNumInBagById(c.item_id, c.bind), c.want) << c.item_id << " bind " << c.bind.value_or(-1);

  const ItemConfigRecord* cfg = items().GetItemConfig(561);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(cfg->item_id, 561);
  EXPECT_FALSE(cfg->name.empty());
  EXPECT_EQ(cfg->color.size(), 6u) << "a six-digit colour text";
  EXPECT_EQ(items().GetItemConfig(987654), nullptr);

  // Added twice, heard once; removed by its handle, heard no more; an empty function is ignored.
  int heard = 0;
  auto fn = std::make_shared<ItemData::ChangeFn>(
      [&heard](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ++heard; });
  Step(kFrameSeconds);
  const CallbackHandle h = items().NotifyDataChangeCallBack(fn);
  items().NotifyDataChangeCallBack(fn);
  items().BagItemNumChange(1, 4);
  Step(kFrameSeconds);
  EXPECT_EQ(heard, 1);
  items().UnNotifyDataChangeCallBack(std::shared_ptr<ItemData::ChangeFn>());
  items().UnNotifyDataChangeCallBack(h);
  items().BagItemNumChange(1, 6);
  Step(kFrameSeconds);
  EXPECT_EQ(heard, 1);
}

}  // namespace
