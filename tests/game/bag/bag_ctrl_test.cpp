// The bag controller over the message sink: the bag list in pages, the storage messages, the
// recycle settings of a new role, automatic recycling and the get-item fly queue (its senders are
// in bag_ctrl_senders_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "bag_ctrl_host.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "config/server/cool_chat_table.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/vip/vip_ctrl.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/system_hint.h"

namespace {

MsgItemRecord M(int item_id, int64_t num, int64_t series, int index = -1) {
  MsgItemRecord m;
  m.item_id = item_id;
  m.num = num;
  m.series = series;
  m.index = index;
  return m;
}

TEST_F(BagCtrlTest, BagListInPagesBecomesTheBagAtTheLastPage) {
  In(SCRoleBagItemList{1, 2, {M(561, 5, 1, 0), M(630, 1, 2, 1)}});
  EXPECT_TRUE(ctrl().item_data().GetBagItemDataList().empty());
  In(SCRoleBagItemList{2, 2, {M(11011, 1, 3, 2)}});
  EXPECT_EQ(ctrl().item_data().GetBagItemDataList().size(), 3u);
  EXPECT_NE(std::find(bag_view_->keys.begin(), bag_view_->keys.end(), "all"), bag_view_->keys.end());
  Step(0.1);
  // The whole list is one entry under 999; a change in a cell goes under its grid index.
  const ViewValue list = bag_view_->Last("baglist_change");
  EXPECT_EQ(list[int64_t{999}]["change_type"].AsInt(), ITEM_CHANGE_TYPE::LIST);
  In(SCItemChangeNum{3, 4});
  Step(0.1);
  int cell = -1;
  for (const auto& [c, rec] : ctrl().item_data().GetBagItemDataList())
    if (rec->series == 3) cell = c;
  ASSERT_GE(cell, 0);
  const ViewValue change = bag_view_->Last("baglist_change");
  EXPECT_EQ(change[int64_t{cell}]["change_type"].AsInt(), ITEM_CHANGE_TYPE::CHANGE);
  EXPECT_EQ(change[int64_t{cell}]["series"].AsInt(), 3);
  EXPECT_TRUE(change[int64_t{999}].IsNil());

  // A page out of order or outside its list drops what was kept.
  In(SCRoleBagItemList{1, 3, {M(561, 1, 9, 0)}});
  In(SCRoleBagItemList{3, 3, {M(630, 1, 10, 1)}});
  In(SCRoleBagItemList{5, 2, {}});
  EXPECT_EQ(ctrl().item_data().GetBagItemDataList().size(), 3u);
  EXPECT_TRUE(LogHas("bag list pages dropped"));
}

// A full bag list has the chat decorations recount their red dots: a head frame whose next level's
// item the bag holds shows one, a bubble at its top level never does, and a bag without the item
// clears the frame's dot.
TEST_F(BagCtrlTest, AFullBagListRecountsTheChatDecorationDots) {
  RemindManager reminds;
  CoolChatEntry head;
  head.headId = 1;
  head.consumes = {{ConsumeEntry{0, 630, 1, {}}}, {ConsumeEntry{0, 630, 1, {}}}};
  head.attr = {{}, {}};
  CoolChatEntry bubble;
  bubble.bubbleId = 1;
  bubble.consumes = {{ConsumeEntry{0, 630, 1, {}}}};
  bubble.attr = {{}};
  CoolChatTable table;
  table.HeadIconConfig = {head};
  table.BubbleConfig = {bubble};
  CoolChatConfig = std::make_shared<const CoolChatTable>(table);
  CoolChatData cool;
  cool.SetBubbleLevel(1, 1);
  In(SCRoleBagItemList{1, 1, {M(630, 1, 1, 0)}});
  EXPECT_EQ(reminds.GetRemind("CoolChatHeadIcon"), 1);
  EXPECT_EQ(reminds.GetRemind("CoolChatBuddle"), 0);
  In(SCRoleBagItemList{1, 1, {M(561, 1, 2, 0)}});
  EXPECT_EQ(reminds.GetRemind("CoolChatHeadIcon"), 0);
  CoolChatConfig.reset();
}

// The worn list and one slot's change reach the worn model; a record change of a worn series
// goes there too and leaves the bag (and its listeners) alone; a bag series changes the bag.
TEST_F(BagCtrlTest, WornRecordsAndRecordChangesFindTheirModel) {
  In(SCRoleBagItemList{1, 1, {M(11011, 1, 3, 0)}});
  MsgWornEquip helmet{EquipIndex::Helmet, M(11012, 1, 50)};
  In(SCWornEquipList{{helmet}});
  ASSERT_NE(ctrl().equip_data().GetGridData(EquipIndex::Helmet), nullptr);
  Step(0.1);
  int bag_changes = 0;
  auto listener = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ++bag_changes; });
  ctrl().item_data().NotifyDataChangeCallBack(listener);
  MsgItemRecord stronger = M(11012, 1, 50);
  stronger.strengthen_level = 7;
  In(SCOneItemInfoChange{stronger});
  Step(0.1);
  EXPECT_EQ(ctrl().equip_data().GetGridData(EquipIndex::Helmet)->strengthen_level, 7);
  EXPECT_EQ(bag_changes, 0);
  EXPECT_EQ(ctrl().item_data().GetItemInBagBySeries(50), nullptr);
  MsgItemRecord bag_piece = M(11011, 1, 3);
  bag_piece.strengthen_level = 2;
  In(SCOneItemInfoChange{bag_piece});
  Step(0.1);
  EXPECT_EQ(ctrl().item_data().GetItemInBagBySeries(3)->strengthen_level, 2);
  EXPECT_EQ(bag_changes, 1);
  ctrl().item_data().UnNotifyDataChangeCallBack(listener);

  // The worn change tells its listeners why: 0 from an older server reads as put on.
  std::vector<std::pair<int, int>> reasons;
  const CallbackHandle worn_listener = ctrl().equip_data().NotifyDataChangeCallBack(
      EquipData::ChangeFn([&](int slot, int64_t, int reason) { reasons.emplace_back(slot, reason); }));
  In(SCWornEquipChange{EquipIndex::Weapon, 0, M(11011, 1, 60)});
  EXPECT_EQ(ctrl().equip_data().GetGridData(EquipIndex::Weapon)->series, 60);
  MsgItemRecord raised = M(11011, 1, 60);
  raised.strengthen_level = 3;
  In(SCWornEquipChange{EquipIndex::Weapon, 0, raised, WornChangeReason::RaisedInPlace});
  EXPECT_EQ(ctrl().equip_data().GetGridData(EquipIndex::Weapon)->strengthen_level, 3);
  In(SCWornEquipChange{EquipIndex::Helmet, 1, {}});
  EXPECT_EQ(ctrl().equip_data().GetGridData(EquipIndex::Helmet), nullptr);
  EXPECT_EQ(reasons, (std::vector<std::pair<int, int>>{{EquipIndex::Weapon, WornChangeReason::PutOn},
                                                        {EquipIndex::Weapon, WornChangeReason::RaisedInPlace},
                                                        {EquipIndex::Helmet, WornChangeReason::None}}));
  ctrl().equip_data().UnNotifyDataChangeCallBack(worn_listener);
  In(SCItemConfig{});
  EXPECT_TRUE(LogHas("error : do not need itemconfig"));
}

// Task progress and the storage money are kept; a recycle window hears of the progress.
TEST_F(BagCtrlTest, RecycleTaskProgressAndStorageMoneyAreKept) {
  FlushRecorder recycle(ViewName::Recycle);
  SystemHint hints;
  In(SCRecycleTaskInfo{{3, 0, 12}, 0});
  EXPECT_EQ(data().GetRecycleTaskList(), (std::vector<int64_t>{3, 0, 12}));
  EXPECT_TRUE(data().GetResetRecycleBagFlag());
  EXPECT_EQ(recycle.keys, std::vector<std::string>{"all"});
  EXPECT_TRUE(hints.GetHistory().empty());  // no gold won, no hint
  In(SCRecycleTaskInfo{{4, 0, 12}, 30});
  ASSERT_EQ(hints.GetHistory().size(), 1u);
  EXPECT_EQ(hints.GetHistory().back().second, "元宝+30");
  In(SCStoragMoney{40, 700});
  EXPECT_EQ(data().GetStorageGoldNum(), 40);
  EXPECT_EQ(data().GetStorageCoinNum(), 700);
  EXPECT_EQ(bag_view_->keys.back(), "storage_money");
}

TEST_F(BagCtrlTest, MainRoleInfoAsksForTheBagAndStoragePageOneEveryTime) {
  for (int round = 1; round <= 2; ++round) {
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    Step(0);
    EXPECT_EQ(sink().Sent<CSGetBagListReq>().size(), static_cast<size_t>(round));
    ASSERT_EQ(sink().Sent<CSStorageListReq>().size(), static_cast<size_t>(round));
    EXPECT_EQ(sink().Sent<CSStorageListReq>().back().storage_id, 1);
  }
  EXPECT_EQ(data().auto_buy_record_tab().size(), 32u);
}

TEST_F(BagCtrlTest, StorageAdditionTakesAFreeCellOfItsOwnPageAndAsksAgainWhenFull) {
  In(SCStorageList{2, {M(561, 1, 21), M(630, 1, 22)}});  // page 2 full
  data().SetStorageCurPageIndex(1);
  In(SCStorageAddItem{2, M(11011, 1, 23)});
  // Nothing replaced: page 2 still holds its two records and the page is asked for again.
  EXPECT_EQ(data().GetStorageItemIndexBySeries(2, 21) > 0, true);
  EXPECT_EQ(data().GetStorageItemIndexBySeries(2, 22) > 0, true);
  EXPECT_EQ(data().GetStorageItemIndexBySeries(2, 23), -1);
  ASSERT_FALSE(sink().Sent<CSStorageListReq>().empty());
  EXPECT_EQ(sink().Sent<CSStorageListReq>().back().storage_id, 2);
  In(SCStorageAddItem{3, M(11011, 1, 24)});
  EXPECT_EQ(data().GetStorageItemIndexBySeries(3, 24), 1);
  In(SCStorageAddItem{9, M(11011, 1, 25)});  // no such page
  EXPECT_TRUE(LogHas("storage addition for page 9"));
}

TEST_F(BagCtrlTest, StorageLockFlushesBothDialogsAndRefusesUnknownStates) {
  FlushRecorder protect(StorageViews::Protect), encryption(StorageViews::Encryption);
  In(SCStoragLockType{2});
  EXPECT_EQ(data().GetStorageLockType(), 2);
  EXPECT_EQ(protect.keys.size(), 1u);
  EXPECT_EQ(encryption.keys.size(), 1u);
  In(SCStoragLockType{7});
  EXPECT_EQ(data().GetStorageLockType(), 2);
  In(SCStorageDeadline{});
  In(SCStoragRentInfo{});
  EXPECT_EQ(data().GetStorageLockType(), 2);
}

TEST_F(BagCtrlTest, RecycleGoesOutInRequestsOfAtMostTheCap) {
  std::vector<int64_t> series(1000);
  for (size_t i = 0; i < series.size(); ++i) series[i] = static_cast<int64_t>(i) + 1;
  BagCtrl::EquipRecycle(1000, series);
  BagCtrl::EquipRecycle(3, {1, 2, 3});
  Step(0);
  const auto& sent = sink().Sent<CSEquipRecycle>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].recycle_count, 999);
  EXPECT_EQ(sent[0].equip_t.size(), 999u);
  EXPECT_EQ(sent[1].recycle_count, 1);
  EXPECT_EQ(sent[1].equip_t, std::vector<int64_t>{1000});
  EXPECT_EQ(sent[2].recycle_count, 3);
}

TEST_F(BagCtrlTest, ANewRoleGetsPageOneBoxesOneAndTwo) {
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  In(SCRecycleSettingInfo{{0, 5}});
  ASSERT_EQ(sink().Sent<CSRecycleSettingInfo>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRecycleSettingInfo>()[0].setting_data.front(), 3u);
  EXPECT_EQ(data().GetRecycleSettingBoxData(1, 1), 1);
  EXPECT_EQ(data().GetRecycleSettingBoxData(1, 2), 1);
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 2);
  In(SCRecycleSettingInfo{{uint64_t{1} | (uint64_t{1} << 39)}});
  EXPECT_EQ(sink().Sent<CSRecycleSettingInfo>().size(), 1u);  // taken as sent
  EXPECT_EQ(data().GetRecycleSettingBoxData(1, 2), 0);
  // Bit 40 stands for no box: ignored, and packed back as sent.
  EXPECT_EQ(data().GetRecycleSettingData().front(), uint64_t{1} | (uint64_t{1} << 39));
  EXPECT_TRUE(data().IntegrationJudge(11011));  // grade 10 under box 1
}

TEST_F(BagCtrlTest, AutomaticRecyclingRunsInPassesAndDropsEntriesOnceSwitchedOff) {
  VipCtrl vip;
  vip.vip_data->SetBuyPrivilege(true);
  role_->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, int64_t{1} << 30);
  In(SCRecycleSettingInfo{{1}});
  ctrl().equip_data().ChangeDataInGrid(Rec(11012, 1, 0, 9999));  // worn and stronger: 11011 is not better
  ASSERT_TRUE(data().IsOpenAutoRecycle());
  for (int i = 0; i < 120; ++i) In(SCAddOneItemToBag{M(11011, 1, 100 + i), 0});
  Step(0.1);
  EXPECT_EQ(data().AutoRecycleQueueSize(), 40u);  // 40 cells: the rest found no room
  Advance(0.95);
  EXPECT_EQ(sink().Sent<CSEquipRecycle>().size(), 40u);
  // Switched off before the pass: nothing queued before is destroyed.
  for (int i = 0; i < 3; ++i) data().AutoRecycleItem(500 + i, 11011);
  role_->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, 0);
  data().GetAutoRecycleBoxIndex();
  Advance(1.1);
  EXPECT_EQ(sink().Sent<CSEquipRecycle>().size(), 40u);
  EXPECT_EQ(data().AutoRecycleQueueSize(), 0u);
  // The same switch value sends nothing.
  data().SetAutoRecycleBoxIndex(std::nullopt, std::nullopt, false);
  Step(0);
  EXPECT_TRUE(sink().Sent<CSReqSetAutoRecycleData>().empty());
}

TEST_F(BagCtrlTest, FlyQueueKeepsTheLastTwelveAndStartsThemApart) {
  for (int i = 0; i < 20; ++i) ctrl().PlayAnimationOnGetItem(1000 + i);
  ASSERT_EQ(ctrl().animation_item_queue().size(), 12u);
  EXPECT_EQ(ctrl().animation_item_queue().front(), 1008);
  ctrl().Update(0.03, 0.03);
  EXPECT_EQ(ctrl().animation_item_queue().size(), 12u);  // the first start waits for 0.06
  ctrl().Update(0.06, 0.03);
  ctrl().Update(0.08, 0.02);
  EXPECT_EQ(ctrl().animation_item_queue().size(), 11u);
  ctrl().Update(0.12, 0.04);
  EXPECT_EQ(ctrl().animation_item_queue().size(), 10u);
  EXPECT_EQ(ctrl().flies_started(), 0);  // no HUD bag icon yet: the ids are spent
}

}  // namespace
