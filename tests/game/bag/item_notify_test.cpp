// The change notifier: coalescing within a frame, displacement, registration by owner, and the
// cases a delivery meets (a callback that writes the model, one that unregisters itself, the
// model destroyed with a delivery pending).
#include <gtest/gtest.h>

#include "bag_host.h"

namespace {

class ItemNotifyTest : public BagHost {
 protected:
  ItemNotifyTest() {
    items().SetDataList({Rec(561, 1, 0, 1), Rec(630, 1, 0, 2), Rec(30, 1, 0, 3)});
    Step(kFrameSeconds);  // the LIST of the set-up goes out
    log_fn = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series,
               std::optional<int>) { got.push_back(Str(type, ":", id.value_or(-1), ":", cell.value_or(-1), ":",
                                                       series.value_or(-1))); });
    items().NotifyDataChangeCallBack(log_fn);
  }
  std::shared_ptr<ItemData::ChangeFn> log_fn;
  std::vector<std::string> got;
};

TEST_F(ItemNotifyTest, TheSameChangeTwiceInAFrameIsDeliveredOnceOnTheNextFrame) {
  items().BagItemNumChange(1, 5);
  items().BagItemNumChange(1, 5);
  EXPECT_TRUE(got.empty());
  Step(kFrameSeconds);
  EXPECT_EQ(got, std::vector<std::string>{"3:561:2:1"});  // 561 sits in cell 2, after 30 and 630
  Step(kFrameSeconds);
  EXPECT_EQ(got.size(), 1u);
  items().BagItemNumChange(1, 6);  // after the delivery the same change goes out again
  Step(kFrameSeconds);
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ItemNotifyTest, ADifferentChangePushesTheWaitingOneOutInsideTheWriter) {
  std::vector<int64_t> count_seen;
  auto reader = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        count_seen.push_back(items().GetItemNumInBagById(630));
      });
  items().NotifyDataChangeCallBack(reader);
  items().DeleteOneItem(1);
  items().DeleteOneItem(2);
  EXPECT_EQ(got, std::vector<std::string>{"2:561:2:1"});  // the first DEL, inside the second deletion
  EXPECT_EQ(count_seen, std::vector<int64_t>{0});           // which has already changed the model
  Step(kFrameSeconds);
  EXPECT_EQ(got, (std::vector<std::string>{"2:561:2:1", "2:630:1:2"}));
}

TEST_F(ItemNotifyTest, ARepeatWithAChangeBetweenIsDeliveredAgain) {
  items().BagItemNumChange(1, 5);
  items().BagItemNumChange(2, 5);
  items().BagItemNumChange(1, 7);
  Step(kFrameSeconds);
  EXPECT_EQ(got, (std::vector<std::string>{"3:561:2:1", "3:630:1:2", "3:561:2:1"}));
}

TEST_F(ItemNotifyTest, AFullListThenAnAddition) {
  items().SetDataList({Rec(561, 1, 0, 1)});
  items().AddOneItem(Rec(630, 1, 0, 9), ItemGetType::AwardItem);
  EXPECT_EQ(got, std::vector<std::string>{"4:-1:-1:-1"});
  std::optional<int> reason;
  auto reasons = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int> r) { reason = r; });
  items().NotifyDataChangeCallBack(reasons);
  Step(kFrameSeconds);
  EXPECT_EQ(got.back(), "1:630:1:9");
  EXPECT_EQ(reason, ItemGetType::AwardItem);
}

TEST_F(ItemNotifyTest, OneRegistrationPerOwner) {
  EXPECT_EQ(items().NotifyDataChangeCallBack(log_fn), items().NotifyDataChangeCallBack(log_fn));
  EXPECT_EQ(items().DataChangeCallbackCount(), 1u);
  items().UnNotifyDataChangeCallBack(log_fn);
  EXPECT_EQ(items().DataChangeCallbackCount(), 0u);
  items().UnNotifyDataChangeCallBack(std::make_shared<ItemData::ChangeFn>());  // never registered
  items().UnNotifyDataChangeCallBack(nullptr);
  items().NotifyDataChangeCallBack(nullptr);
  items().BagItemNumChange(1, 5);
  Step(kFrameSeconds);
  EXPECT_TRUE(got.empty());
  // An owner that drops its callback is never called again.
  auto gone = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ADD_FAILURE(); });
  items().NotifyDataChangeCallBack(gone);
  gone.reset();
  items().BagItemNumChange(1, 6);
  Step(kFrameSeconds);
}

TEST_F(ItemNotifyTest, AChangeReportedDuringADeliveryWaitsForItAndKeepsReportOrder) {
  // A subscriber that answers the first change by writing the model.
  bool wrote = false;
  auto writer = std::make_shared<ItemData::ChangeFn>(
      [&](int type, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        if (type == ITEM_CHANGE_TYPE::DEL && !wrote) {
          wrote = true;
          items().BagItemNumChange(2, 9);
        }
      });
  items().NotifyDataChangeCallBack(writer);
  items().DeleteOneItem(1);
  items().BagItemNumChange(3, 4);  // pushes the DEL out; its delivery reports a CHANGE of 630
  Step(kFrameSeconds);
  // Every subscriber saw DEL, then 30's CHANGE (reported before), then 630's CHANGE.
  EXPECT_EQ(got, (std::vector<std::string>{"2:561:2:1", "3:30:0:3", "3:630:1:2"}));
  EXPECT_FALSE(items().IsDeliveryPending());
}

TEST_F(ItemNotifyTest, ACallbackThatUnregistersItselfIsNotCalledAgain) {
  int calls = 0;
  std::shared_ptr<ItemData::ChangeFn> once;
  once = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        ++calls;
        items().UnNotifyDataChangeCallBack(once);
      });
  items().NotifyDataChangeCallBack(once);
  items().BagItemNumChange(1, 5);
  items().BagItemNumChange(2, 5);
  Step(kFrameSeconds);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ItemNotifyTest, DestroyingTheModelCancelsAPendingDelivery) {
  items().BagItemNumChange(1, 5);
  EXPECT_TRUE(items().IsDeliveryPending());
  items_.reset();
  Step(kFrameSeconds);
  EXPECT_TRUE(got.empty());
}

TEST_F(ItemNotifyTest, TheItemConfigRegistrationIsInert) {
  int calls = 0;
  ItemData::NotifyItemConfigCallBack([&] { ++calls; });
  items().GetItemConfig(4444);
  ItemData::UnNotifyItemConfigCallBack([&] { ++calls; });
  Step(kFrameSeconds);
  EXPECT_EQ(calls, 0);
}

}  // namespace
