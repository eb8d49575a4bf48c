// The recycle and recycle-settings windows, the storage lock dialogs, the open-cell and money
// dialogs over the bag models and a message sink.
#include <gtest/gtest.h>

#include "bag_window_host.h"
#include "game/bag/item_gift_view.h"
#include "game/bag/recycle_view.h"
#include "runtime/ui/base_grid.h"
#include "game/bag/storage_views.h"
#include "game/common/alert.h"
#include "game/vip/vip_ctrl.h"
#include "runtime/ui/num_keypad.h"
#include "platform/scene/rich_text.h"
#include "config/server/equip_recycle_tables.h"

namespace {

// Drives the bag's dialogs end to end: server messages go in through In and Bag, the controller's
// models and windows react, and the checks read widgets, hints, the log and the client messages
// collected by Sent. Those messages pile up over a whole test, so a second send is found at index
// 1 and a refusal shows as an unchanged count. Windows are opened through the shared ViewManager
// and then settled before their widgets are read. The gift tests build on the same fixture and add
// their own gift and item tables.
class BagDialogsTest : public BagWindowHost {
 protected:
  // Grades run 10, 20, 30, 30 over cells 0 to 3. Cell 4 holds a stack that is not equipment and
  // must stay out of the recycle list. Series 11 to 15 differ from the item ids, so a test can
  // tell which of the two a message carries.
  void EquipBag() {
    // A strong worn weapon, so that the bag's pieces are not better and may be recycled.
    In(SCWornEquipList{{MsgWornEquip{EquipIndex::Weapon, MsgItem(11012, 1, 10)}}});
    Bag({MsgItem(12001, 1, 11, 0), MsgItem(12002, 1, 12, 1), MsgItem(12003, 1, 13, 2), MsgItem(12004, 1, 14, 3),
         MsgItem(561, 5, 15, 4)});
    In(SCRecycleSettingInfo{{0b111}});  // boxes 1-3: grades 1 to 30 preselected
  }
  RecycleView& recycle() { return *ctrl().recycle_view(); }
  RecycleSettingView& settings() { return *ctrl().recycle_setting_view(); }
  template <class V>
  V& Dialog(const char* name) {
    // V has to be the class behind that name, since a mismatch makes the cast give a null pointer.
    return *dynamic_cast<V*>(ctrl().storage_view(name));
  }
  void Open(const std::string& name) {
    ViewManager::Instance->Open(name);
    Settle();
  }
  bool IsOpen(const std::string& name) { return ViewManager::Instance->IsOpen(name); }
  // Sets the whole text of the box at once, so typing into the same box again replaces the earlier
  // entry instead of adding to it.
  static void Type(BagCkDialog& d, const char* edit, const std::string& text) {
    dynamic_cast<EditBox*>(d.GetWidget(edit))->setText(text);
  }
  std::map<int, int64_t> Rewards() {
    std::map<int, int64_t> out;
    // The count is assigned, not added: an award listed twice would keep only its last count. The
    // sums the tests expect therefore have to come from the view itself.
    for (const RecycleAward& a : recycle().rewards()) out[a.id] = a.count;
    return out;
  }
};

// ---- recycle window

TEST_F(BagDialogsTest, RewardsSumByKeyWithTheFreeVipRateOnMoneyOnly) {
  EquipBag();
  // Set before the window opens, so the first sum already carries the rate: 150 coin become 165,
  // while the 4 of item 700 stay 4.
  VipFreeCtrl::Instance->vip_free_data->SetRecycleAddRate(0.1);
  ctrl().OpenRecycleView();
  Settle();
  ASSERT_TRUE(recycle().IsLoaded());
  // Five records are in the bag but four are listed, because the stack of 561 is no equipment.
  EXPECT_EQ(recycle().grid()->GetMaxCount(), 4);
  // 50 + 100 coin with 10 % more, rounded down: 165; two grade-30 pieces give 2 + 2 of item 700.
  EXPECT_EQ(Rewards(), (std::map<int, int64_t>{{4, 165}, {700, 4}}));
  EXPECT_TRUE(recycle().GetWidget("layout_reward")->isVisible());
  EXPECT_FALSE(recycle().GetWidget("text_no_award")->isVisible());

  // Untaking the grade-20 piece leaves 50 coin with the rate: 55.
  recycle().SetSelectCallBack(recycle().grid()->GetCell(1));
  EXPECT_EQ(Rewards(), (std::map<int, int64_t>{{4, 55}, {700, 4}}));
  EXPECT_FALSE(recycle().grid()->IsSelected(1));

  recycle().OnClickCycleAll();
  ASSERT_EQ(Sent<CSEquipRecycle>().size(), 1u);
  auto series = Sent<CSEquipRecycle>()[0].equip_t;
  // The order of the series in the message is not part of what is checked, so they are sorted
  // first.
  std::sort(series.begin(), series.end());
  // Series 12 is missing because it is the piece in cell 1 that was just untaken; the message
  // names pieces by series, not by item id.
  EXPECT_EQ(series, (std::vector<int64_t>{11, 13, 14}));
  EXPECT_EQ(Sent<CSEquipRecycle>()[0].recycle_count, 3);
}

// Each recycle task line tells its progress against its target, green once done and red before,
// with the draws left today, on one line of its box.
TEST_F(BagDialogsTest, TaskLinesShowTheirProgressOnOneLine) {
  ASSERT_TRUE(EquipRecycleConfig);
  const auto& tasks = EquipRecycleConfig->TaskList;
  ASSERT_GE(tasks.size(), 2u);
  // The first task stands exactly at its target, the lowest progress that counts as done, and the
  // second has not begun.
  BagData::Instance->SetRecycleTaskList({tasks[0].needCount, 0});
  ctrl().OpenRecycleView();
  Settle();
  ASSERT_TRUE(recycle().IsLoaded());
  // The widgets are numbered from 1 and the task list from 0, so line(1) shows tasks[0].
  auto line = [&](int i) { return dynamic_cast<RichText*>(recycle().GetWidget("rich_task_" + std::to_string(i))); };
  auto text = [](RichText* r) {
    std::string out;
    for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  };
  // Finds the colour of the first element that contains the part. The part has to lie within a
  // single element; when it is split over two or absent, the default colour comes back.
  auto colour_of = [](RichText* r, const std::string& part) {
    for (const RichElement& e : r->getElements())
      if (e.text.find(part) != std::string::npos) return e.color;
    return Color3B{};
  };
  const std::string done = "(" + std::to_string(tasks[0].needCount) + "/" + std::to_string(tasks[0].needCount) + ")";
  const std::string open = "(0/" + std::to_string(tasks[1].needCount) + ")";
  ASSERT_NE(line(1), nullptr);
  EXPECT_NE(text(line(1)).find(done), std::string::npos) << text(line(1));
  EXPECT_NE(text(line(2)).find(open), std::string::npos) << text(line(2));
  EXPECT_EQ(colour_of(line(1), done), (Color3B{0x1c, 0xf2, 0x1c}));
  EXPECT_EQ(colour_of(line(2), open), (Color3B{0xff, 0x28, 0x28}));
  for (int i = 1; i <= 2; ++i) {
    // Lays the text out now, so that the line count below belongs to the text being checked.
    line(i)->formatText();
    EXPECT_EQ(line(i)->getLineCount(), 1u) << text(line(i));
  }
}

// A bag with no equipment leaves the list empty, so the award area gives way to the notice, and
// the button answers with a hint instead of an empty request.
TEST_F(BagDialogsTest, NothingSelectedOrNothingListedSendsNothing) {
  Bag({MsgItem(561, 5, 15, 0)});
  ctrl().OpenRecycleView();
  Settle();
  EXPECT_EQ(recycle().grid()->GetMaxCount(), 0);
  EXPECT_TRUE(recycle().rewards().empty());
  EXPECT_FALSE(recycle().GetWidget("layout_reward")->isVisible());
  EXPECT_TRUE(recycle().GetWidget("text_no_award")->isVisible());
  TapNode(recycle().GetWidget("btn_recycle_all"));
  EXPECT_TRUE(Sent<CSEquipRecycle>().empty());
  EXPECT_TRUE(HintShown(Language::Instance->Text("Bag", "RecycleTips")));
}

TEST_F(BagDialogsTest, AutoRecycleNeedsThePrivilegeToTurnOn) {
  EquipBag();
  // No VIP model yet: the privilege reads as not bought.
  ctrl().OpenRecycleView();
  Settle();
  recycle().OnSettingAutoRecycle();
  Settle();
  // Without the privilege the switch opens an alert instead; the tick stays hidden and no message
  // leaves.
  ASSERT_NE(recycle().destroy_alert(), nullptr);
  EXPECT_TRUE(recycle().destroy_alert()->IsOpen());
  EXPECT_FALSE(recycle().GetWidget("img_select_tick")->isVisible());
  EXPECT_TRUE(Sent<CSReqSetAutoRecycleData>().empty());

  // Lives until the end of the test, so the second attempt below finds a model whose privilege is
  // bought.
  VipCtrl vip;
  vip.vip_data->SetBuyPrivilege(true);
  recycle().OnSettingAutoRecycle();
  EXPECT_TRUE(recycle().GetWidget("img_select_tick")->isVisible());
  ASSERT_EQ(Sent<CSReqSetAutoRecycleData>().size(), 1u);
  // Only this one bit is tested, so other settings held in the same word do not matter. The one is
  // 64 bits wide, so the shift is done at the width of the value.
  EXPECT_TRUE(Sent<CSReqSetAutoRecycleData>()[0].value & (int64_t{1} << BagData::OpenAutoRecycleBit));
}

TEST_F(BagDialogsTest, SettingsAreasLayTheirBoxesInRowsOfThreeAndSendOnEveryClose) {
  EquipBag();
  ctrl().OpenRecycleView();
  Settle();
  // The settings open over the recycle window, which stays open so that a change of a box can be
  // seen in its selection.
  Open(ViewName::RecycleSetting);
  ASSERT_EQ(settings().maxPage(), 1);
  auto items = settings().page_items(1);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->box_grid()->GetRowCount(), 2);
  EXPECT_FLOAT_EQ(items[0]->GetContentSize().height, 35 + 76);

  // Unticking box 1 (grades 1-10) clears the grade-10 piece's preselection in the open window.
  ASSERT_TRUE(recycle().grid()->IsSelected(0));
  BaseRender* box = items[0]->box_grid()->GetCell(0);
  TapNode(box->node_t_list["btn_box"].get());
  Settle();
  EXPECT_FALSE(recycle().grid()->IsSelected(0));
  // The grade-20 piece belongs to the second box, which is still ticked, so its selection must
  // survive.
  EXPECT_TRUE(recycle().grid()->IsSelected(1));
  EXPECT_TRUE(Sent<CSRecycleSettingInfo>().empty()) << "nothing goes out before the window closes";
  settings().Close();
  ASSERT_EQ(Sent<CSRecycleSettingInfo>().size(), 1u);
  // Box 1 is the lowest bit: 0b111 with that bit cleared leaves 0b110.
  EXPECT_EQ(Sent<CSRecycleSettingInfo>()[0].setting_data, (std::vector<uint64_t>{0b110}));

  Open(ViewName::RecycleSetting);
  settings().Close();
  EXPECT_EQ(Sent<CSRecycleSettingInfo>().size(), 2u) << "closing without a change still sends the words";
}

// ---- storage lock

TEST_F(BagDialogsTest, LockDialogsFollowTheStateTheServerReports) {
  // The lock state comes from the server alone; the dialogs read it to decide whether they may
  // open and what their button does.
  In(SCStoragLockType{LOCKSTATEID::LOCKED});
  Open(StorageViews::Encryption);
  EXPECT_FALSE(IsOpen(StorageViews::Encryption)) << "a password exists";

  Open(StorageViews::Protect);
  ASSERT_TRUE(IsOpen(StorageViews::Protect));
  auto& protect = Dialog<BagCkProtectView>(StorageViews::Protect);
  EXPECT_EQ(static_cast<Button*>(protect.GetWidget("btn_lsjs"))->getTitleText(), Language::Instance->Text("Bag", "LSJS"));
  // One button serves both states: while locked it leads to the temporary unlock dialog, and once
  // unlocked it sends a lock request directly.
  TapNode(protect.GetWidget("btn_lsjs"));
  Settle();
  EXPECT_TRUE(IsOpen(StorageViews::TempUnlock));
  ViewManager::Instance->Close(StorageViews::TempUnlock);

  // The state changes while the dialog is open, so the next tap must act on the new state and not
  // on the one the dialog opened with.
  In(SCStoragLockType{LOCKSTATEID::UNLOCKED});
  Settle();
  TapNode(protect.GetWidget("btn_lsjs"));
  ASSERT_EQ(Sent<CSStorageLockReq>().size(), 1u);
  EXPECT_EQ(Sent<CSStorageLockReq>()[0].req_type, LOCK_OP_ID::OP_LOCK);
  EXPECT_EQ(Sent<CSStorageLockReq>()[0].password, "");

  // After a removal the lock-state dialog gives way to the set-password dialog.
  In(SCStoragLockType{LOCKSTATEID::NOT_LOCKED});
  Settle();
  EXPECT_FALSE(IsOpen(StorageViews::Protect));
  // Nothing in the test opens this dialog; the state message alone makes it appear.
  EXPECT_TRUE(IsOpen(StorageViews::Encryption));
}

TEST_F(BagDialogsTest, PasswordsGoOutAsTypedNeverShowNorLogAndAreCleared) {
  Open(StorageViews::Encryption);
  auto& set = Dialog<BagCkEncryptionView>(StorageViews::Encryption);
  Type(set, "edit_password_0_0", "kq7#Secret");
  // Same length and different only in the last character, so a comparison of lengths or of
  // beginnings would not be enough.
  Type(set, "edit_passwordconfirm_0_0", "kq7#Secreu");
  TapNode(set.GetWidget("btn_OK"));
  EXPECT_TRUE(Sent<CSStorageLockReq>().empty()) << "different entries send nothing";
  // Ten characters typed, ten stars shown.
  EXPECT_EQ(dynamic_cast<EditBox*>(set.GetWidget("edit_password_0_0"))->getDisplayText(), "**********");
  // Only the confirmation is typed again, so the send below also proves that the refusal left the
  // first entry in place.
  Type(set, "edit_passwordconfirm_0_0", "kq7#Secret");
  TapNode(set.GetWidget("btn_OK"));
  ASSERT_EQ(Sent<CSStorageLockReq>().size(), 1u);
  EXPECT_EQ(Sent<CSStorageLockReq>()[0].req_type, LOCK_OP_ID::OP_SET_LOCK);
  EXPECT_EQ(Sent<CSStorageLockReq>()[0].password, "kq7#Secret");
  // The box is emptied on sending, although the dialog itself stays open.
  EXPECT_EQ(set.Typed("edit_password_0_0"), "");
  EXPECT_TRUE(IsOpen(StorageViews::Encryption)) << "open until the state changes";

  // The change dialog compares only the two new entries.
  Open(StorageViews::ResetPassword);
  auto& change = Dialog<BagCkResetPasswordView>(StorageViews::ResetPassword);
  Type(change, "edit_password_0_0", "anything-old");
  Type(change, "edit_npassword_0_0", "n3w");
  Type(change, "edit_npassword2_0_0", "n3x");
  TapNode(change.GetWidget("btn_OK"));
  // Still the one message from the set-password dialog, so the differing new entries were refused.
  EXPECT_EQ(Sent<CSStorageLockReq>().size(), 1u);
  Type(change, "edit_npassword2_0_0", "n3w");
  TapNode(change.GetWidget("btn_OK"));
  ASSERT_EQ(Sent<CSStorageLockReq>().size(), 2u);
  EXPECT_EQ(Sent<CSStorageLockReq>()[1].req_type, LOCK_OP_ID::OP_CHG_LOCK);
  // The old password is passed on without a check on this side; the new one travels in its own
  // field.
  EXPECT_EQ(Sent<CSStorageLockReq>()[1].password, "anything-old");
  EXPECT_EQ(Sent<CSStorageLockReq>()[1].n_password, "n3w");
  // Unlike the set-password dialog, this one closes as soon as it has sent.
  EXPECT_FALSE(IsOpen(StorageViews::ResetPassword));

  // A password typed and abandoned is gone when the dialog closes.
  Open(StorageViews::Unlock);
  auto& remove = Dialog<BagCkUnlockView>(StorageViews::Unlock);
  Type(remove, "edit_password_0_0", "left-behind");
  TapNode(remove.GetWidget("btn_cancel"));
  EXPECT_EQ(remove.Typed("edit_password_0_0"), "");
  // Looked up after the last dialog has closed, so the search covers sending, refusing and
  // abandoning alike.
  EXPECT_FALSE(LogHas("kq7#Secret"));
  EXPECT_FALSE(LogHas("anything-old"));
  EXPECT_FALSE(LogHas("n3w"));
  EXPECT_FALSE(LogHas("left-behind"));
}

// ---- cells and money

TEST_F(BagDialogsTest, OpenCellPriceSumsTheCellsBeyondTheOpenOnes) {
  // The installed table is const, so a copy is changed and then installed as a new table.
  BagConfigTable bag = *BagConfig;
  bag.nDepotRow = 5;
  bag.nDepotCol = 12;  // 60 a page
  BagConfig = std::make_shared<const BagConfigTable>(bag);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  auto& cells = Dialog<BagCkOpenCellView>(StorageViews::OpenCell);
  struct Case {
    int64_t open;
    int cell;
    std::string count, price;
  } cases[] = {{60, 63, "3", "75"}, {72, 75, "3", "150"}, {60, 60, "0", "0"}, {60, 500, "120", "4700"}};
  Open(StorageViews::OpenCell);
  for (const Case& c : cases) {
    // The number of open cells sits above the low 16 bits of the attribute, so 60 is stored as 60
    // * 65536 = 3932160.
    role().SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, c.open << 16);
    ViewManager::Instance->FlushView(StorageViews::OpenCell, 0, "cell_id", ViewValue::Map({{"cell_id", c.cell}}));
    Settle(2);
    EXPECT_EQ(TextOf(cells.GetWidget("lbl_open_num")), c.count) << c.cell;
    EXPECT_EQ(TextOf(cells.GetWidget("lbl_consume")), c.price) << c.cell;
  }
  // A pad of 0 shows nothing to buy; confirming asks for the cells already open.
  role().SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, int64_t{72} << 16);
  TapNode(cells.GetWidget("img9_open_num"));
  ASSERT_TRUE(cells.keypad()->IsOpen());
  cells.keypad()->PressDigit(0);
  cells.keypad()->PressOk();
  Settle(2);
  EXPECT_EQ(TextOf(cells.GetWidget("lbl_open_num")), "0");
  EXPECT_EQ(TextOf(cells.GetWidget("lbl_consume")), "0");
  TapNode(cells.GetWidget("btn_OK"));
  ASSERT_EQ(Sent<CSStorageBuyCell>().size(), 1u);
  // The message carries a cell number and not a count: 72 open cells plus 0 more gives 72.
  EXPECT_EQ(Sent<CSStorageBuyCell>()[0].cell_id, 72);
  EXPECT_FALSE(IsOpen(StorageViews::OpenCell));
}

TEST_F(BagDialogsTest, MoneyDialogMovesOnlyGoldWithinTheRoomAndTheStoredAmount) {
  // 450 gold is in the store and none of the other money.
  In(SCStoragMoney{450, 0});
  auto& money = *ctrl().storage_money_view();
  auto type = [&](int64_t amount) {
    money.OnClickMoneyTextOpenPopNum(StorageMoneyView::GOLD_MONEY);
    // A failed assertion inside a lambda leaves only the lambda, so the test itself would run on
    // to its later checks.
    ASSERT_TRUE(money.keypad()->IsOpen());
    money.keypad()->SetText(amount);
    money.keypad()->PressOk();
  };
  // 0 gold: the dialog closes and sends nothing.
  Open(ViewName::StorageMoney);
  money.SaveMoneyHandler();
  EXPECT_FALSE(money.IsOpen());
  EXPECT_TRUE(Sent<CSStorageMoneyReq>().empty());

  Open(ViewName::StorageMoney);
  type(100);
  EXPECT_EQ(money.money_gold_num(), 100);
  money.SaveMoneyHandler();
  // With 450 stored there is room for 50 more gold, the second number of the hint, so 100 is
  // refused as a whole and not cut down to fit.
  EXPECT_TRUE(HintShown(Language::Instance->Format("Bag", "StorageSaveFail", 1000, 50)));
  EXPECT_TRUE(money.IsOpen());
  // Ten more than the 450 stored, so taking is refused as well.
  type(460);
  money.TakeMoneyHandler();
  EXPECT_TRUE(HintShown(Language::Instance->Format("Bag", "StorageTakeFail", 0, 450)));
  EXPECT_TRUE(Sent<CSStorageMoneyReq>().empty());
  // 40 fits into the room of 50, so this is the first amount that is sent, and sending closes the
  // dialog.
  type(40);
  money.SaveMoneyHandler();
  ASSERT_EQ(Sent<CSStorageMoneyReq>().size(), 1u);
  EXPECT_EQ(Sent<CSStorageMoneyReq>()[0].type, 1);
  EXPECT_EQ(Sent<CSStorageMoneyReq>()[0].money_type, 3);
  EXPECT_EQ(Sent<CSStorageMoneyReq>()[0].money_num, 40);
  EXPECT_FALSE(money.IsOpen());
}

// ---- gift chooser

class ItemGiftTest : public BagDialogsTest {
 protected:
  static constexpr int kGift = 8301;
  // A gift of n rewards: items 1001.. one each.
  void Gift(int n, int64_t held) {
    std::vector<AwardEntry> rewards;
    for (int k = 0; k < n; ++k) {
      AwardEntry a;
      a.id = 1001 + k;
      a.count = 1;
      a.bind = 1;
      rewards.push_back(a);
    }
    ItemGiftConfig = std::make_shared<const ItemGiftTable>(ItemGiftTable{{kGift, rewards}});
    // InstallTables replaces all four tables, so the gift's row is added to a copy of the current
    // ones to keep the other items.
    BagHost::Tables t = BagHost::Current();
    t.items[kGift] = Row(kGift, ItemType::itFunctionItem, "自选礼包");
    BagHost::InstallTables(std::move(t));
    // Sent after the tables are in place, so the record arrives when its item already has a row.
    Bag({MsgItem(kGift, held, 90, 0)});
    ctrl().OnOpenItemGiftView(kGift);
    Settle();
  }
  ItemGiftView& gift() { return *ctrl().item_gift_view(); }
  std::string Shown() { return TextOf(gift().GetWidget("lbl_buy_num")); }
};

TEST_F(ItemGiftTest, CountStaysBetweenOneAndTheNumberHeld) {
  Gift(3, 3);
  ASSERT_TRUE(gift().IsOpen());
  EXPECT_EQ(TextOf(gift().GetWidget("lbl_bag_num")), "3");
  const std::string tip = Language::Instance->Text("Bag", "ItemGiftTip1");
  gift().ClickJian();
  EXPECT_EQ(Shown(), "1") << "minus never goes below 1";
  TapNode(gift().GetWidget("btn_max"));
  EXPECT_EQ(Shown(), "3");
  // Reaching the limit with the max button is no mistake and gives no hint; only a plus beyond it
  // does.
  EXPECT_FALSE(HintShown(tip));
  TapNode(gift().GetWidget("btn_add"));
  EXPECT_EQ(Shown(), "3");
  EXPECT_TRUE(HintShown(tip));
  gift().ClickJian();
  EXPECT_EQ(Shown(), "2");
  // Hands over the pad's result directly, which allows values outside the range. The lower bound
  // here is 0, not the 1 that the minus button keeps.
  gift().OnOKCallBack(5);
  EXPECT_EQ(gift().chooseCount(), 3) << "a pad value above the number held is the number held";
  gift().OnOKCallBack(-2);
  EXPECT_EQ(gift().chooseCount(), 0) << "a pad value below 0 counts as 0";
}

TEST_F(ItemGiftTest, RewardsFillPagesOfEightAndTheChoiceSendsItsOwnIndex) {
  Gift(10, 3);
  BaseGrid* grid = gift().reward_list();
  ASSERT_NE(grid, nullptr);
  // Three pages of 8 cells exist whatever the number of rewards.
  EXPECT_EQ(grid->GetCellCount(), 24);
  EXPECT_EQ(grid->GetPageCount(), 3);
  // Runs two cells past the 10 rewards, to see that cells 10 and 11 stay empty.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(grid->GetCell(k)->HasData(), k < 10) << k;

  // No reward is chosen yet, so the button gives a hint, sends nothing and keeps the window open.
  TapNode(gift().GetWidget("btn_sure"));
  EXPECT_TRUE(Sent<CSUseItemGift>().empty());
  EXPECT_TRUE(HintShown(Language::Instance->Text("ComposeView", "ItemGiftErrTip")));
  EXPECT_TRUE(gift().IsOpen());

  // The index counts from 0 through all pages, so 8 is the ninth reward and must go out as 9.
  grid->SelectCellByIndex(8);  // page 2, first cell
  gift().ClickMax();
  TapNode(gift().GetWidget("btn_sure"));
  ASSERT_EQ(Sent<CSUseItemGift>().size(), 1u);
  EXPECT_EQ(Sent<CSUseItemGift>()[0].item_id, kGift);
  EXPECT_EQ(Sent<CSUseItemGift>()[0].index, gift().reward_data()[8].index);
  EXPECT_EQ(Sent<CSUseItemGift>()[0].index, 9) << "the server numbers choices from 1";
  EXPECT_EQ(Sent<CSUseItemGift>()[0].nCount, 3);
  EXPECT_FALSE(gift().IsOpen());
}

TEST_F(ItemGiftTest, MoreRewardsThanCellsShowTheFirstTwentyFour) {
  // Six rewards more than the 24 cells: they are left out, and the log says so.
  Gift(30, 1);
  for (int k = 0; k < 24; ++k) EXPECT_TRUE(gift().reward_list()->GetCell(k)->HasData()) << k;
  EXPECT_TRUE(LogHas("the first 24 are shown"));
}

}  // namespace
