// The bag window on the headless stage over the bag models and a message sink: the frame
// (first opening, tabs, money labels, guides, rule tips), the bag grid and its buttons, the
// storage tab and the shop tab.
#include <gtest/gtest.h>

#include "bag_window_host.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "game/bag/storage_views.h"
#include "game/role/role_info_view.h"

namespace {

// Records what reaches a window by name: keys and values.
class ValueRecorder : public FlushRecorder {
 public:
  using FlushRecorder::FlushRecorder;
  // An opening without a tab is recorded as 0.
  void Open(std::optional<int> tab) override { opened.push_back(tab.value_or(0)); }
  // The base class still gets the call, so its own recording goes on; this override only adds the
  // value.
  void Flush(int tab, const std::string& key, const ViewValue& v) override {
    FlushRecorder::Flush(tab, key, v);
    values.push_back(v);
  }
  std::vector<int> opened;
  std::vector<ViewValue> values;
};

// The helpers look widgets and cells up on each call instead of keeping pointers, because a closed
// window is unloaded after its release delay and a reopened one has new nodes.
class BagWindowTest : public BagWindowHost {
 protected:
  Node* W(const std::string& name) { return view().GetWidget(name); }
  // Positions count from 0. The result is null if the cell is not a BaseCell.
  BaseCell* BagCellAt(int pos) { return dynamic_cast<BaseCell*>(view().bag_grid()->GetCell(pos)); }
  BaseCell* StorageCellAt(int pos) { return dynamic_cast<BaseCell*>(view().storage_grid()->GetCell(pos)); }
  // Gives the first position that shows the item, or -1. GridIds cuts trailing empty slots, so the
  // search covers only the filled part and the gaps inside it.
  int PosOf(int item_id) {
    auto ids = GridIds();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == item_id) return static_cast<int>(i);
    return -1;
  }
  // Four stacks with series 1 to 4: five of the drug 561, the equipment 11011 and 11061, and 630.
  // Tests name the drug by its series 1 in later messages.
  void StandardBag() {
    Bag({MsgItem(561, 5, 1, 0), MsgItem(11011, 1, 2, 1), MsgItem(630, 1, 3, 2), MsgItem(11061, 1, 4, 3)});
    Settle();
  }
};

// ---- frame

TEST_F(BagWindowTest, FirstOpeningAsksForTheLaterStoragePagesAndDeletesObsoleteItemsOnce) {
  // Must be set before the first opening, which is when the entries are turned into requests. 561
  // is in the bag five times, 9999 not at all.
  Config.NeedDeleteBagItem = {{561, true}, {9999, true}};
  StandardBag();
  OpenBag();
  ASSERT_TRUE(view().IsOpen());
  std::vector<int> pages;
  for (const auto& r : Sent<CSStorageListReq>()) pages.push_back(r.storage_id);
  // Page 1 is not asked for.
  EXPECT_EQ(pages, (std::vector<int>{2, 3}));
  const auto deletions = Sent<CSDeleteLastItemReq>();
  ASSERT_EQ(deletions.size(), 2u);
  EXPECT_EQ(deletions[0].n_parm_1, 561);
  EXPECT_EQ(deletions[0].n_parm_2, 5);
  EXPECT_EQ(deletions[1].n_parm_1, 9999);
  EXPECT_EQ(deletions[1].n_parm_2, 0) << "an id not in the bag is sent with 0";

  view().Close();
  // Closing alone keeps the window loaded. Passing the release delay unloads it, so the next
  // opening is a full load, and the counts below show that the requests do not hang on loading.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_FALSE(view().IsLoaded());
  OpenBag();
  EXPECT_EQ(Sent<CSStorageListReq>().size(), 2u);
  EXPECT_EQ(Sent<CSDeleteLastItemReq>().size(), 2u);
}

TEST_F(BagWindowTest, RecycleTabShowsRoleInfoWithTheRecycleWindowAbove) {
  StandardBag();
  OpenBag(BagTab::bag_recycle);
  Settle();
  // The recycle tab is not shown as a tab of its own: the bag settles on the role-info tab and a
  // separate window opens above it.
  EXPECT_EQ(view().GetShowIndex(), BagTab::bag_role_info);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  ASSERT_NE(view().role_info_widget(), nullptr);
  EXPECT_EQ(view().role_info_widget()->form(), "equip");
  EXPECT_FALSE(W("layout_role_attr")->isVisible());
}

TEST_F(BagWindowTest, EveryOpeningStartsOnTheFirstToggleWithAllItems) {
  StandardBag();
  OpenBag();
  // Selecting the second toggle narrows the grid to the two pieces of equipment, which gives the
  // reopening something to undo.
  view().item_tabbar()->SelectIndex(BagTab::bag_equip);
  EXPECT_EQ(GridIds(), (std::vector<int>{11011, 11061}));
  view().Close();
  Settle();
  OpenBag();
  // Toggles count from 1, so this is the one for all items, and the grid is back to all four
  // stacks.
  EXPECT_EQ(view().item_tabbar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(GridIds().size(), 4u);
}

TEST_F(BagWindowTest, MoneyLabelsFollowTheAttributesAlsoAfterARelease) {
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 123456);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 88);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, 7);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 30);
  OpenBag();
  // Both coin labels show ACTOR_COIN, one in full and one shortened: 123456 becomes 12万, with the
  // rest cut off.
  EXPECT_EQ(TextOf(W("label_bind_coin_num")), "123456");
  EXPECT_EQ(TextOf(W("label_coin_num")), "12万") << "the short coin form survives the first 'all' flush";
  // The label names do not tell their source: label_point_num shows ACTOR_GOLD,
  // label_bind_gold_num the official post value and label_gold_num the activity score.
  EXPECT_EQ(TextOf(W("label_point_num")), "88");
  EXPECT_EQ(TextOf(W("label_bind_gold_num")), "7");
  EXPECT_EQ(TextOf(W("label_gold_num")), "30");

  // Round 0 runs on the first load, round 1 on a window built again after its release. The values
  // differ by round (500, then 501), so a label left without updates after the reload would fail.
  for (int round = 0; round < 2; ++round) {
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, 500 + round);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 90 + round);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 40 + round);
    Settle(2);
    EXPECT_EQ(TextOf(W("label_bind_coin_num")), std::to_string(500 + round));
    // Below ten thousand the short form equals the full number.
    EXPECT_EQ(TextOf(W("label_coin_num")), std::to_string(500 + round));
    EXPECT_EQ(TextOf(W("label_point_num")), std::to_string(90 + round));
    EXPECT_EQ(TextOf(W("label_gold_num")), std::to_string(40 + round));
    view().Close();
    Advance(XuiBaseView::kReleaseDelay + 1);
    OpenBag();
  }
  // Bound coin and gold flush too; the official post value alone does not.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, 9);
  Settle(2);
  EXPECT_EQ(TextOf(W("label_bind_gold_num")), "7");
  // Any flush reads all the sources again, so this change of bound coin also brings out the 9 set
  // earlier.
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 1);
  Settle(2);
  EXPECT_EQ(TextOf(W("label_bind_gold_num")), "9");
}

TEST_F(BagWindowTest, BagChangesDuringTheShopTabShowOnTheRoleInfoTab) {
  StandardBag();
  OpenBag();
  view().ChangeToIndex(BagTab::bag_shop);
  Settle();
  In(SCAddOneItemToBag{MsgItem(1001, 3, 9), 0});
  Settle();
  // The grid is not redrawn while the shop tab is shown; the addition has to be caught up on when
  // the tab changes.
  EXPECT_EQ(PosOf(1001), -1);
  view().ChangeToIndex(BagTab::bag_role_info);
  Settle();
  EXPECT_NE(PosOf(1001), -1);
}

TEST_F(BagWindowTest, GuidesGetTheEquipToggleTheFirstShopRowAndTheTreasureCell) {
  // A global value; the host's destructor puts the former one back.
  Config.treasureId = 630;
  StandardBag();
  EXPECT_EQ(view().OnGetUiNode(NodeName::BagTreasureHunting).first, nullptr) << "closed: no node";
  OpenBag();
  auto [toggle, next] = view().OnGetUiNode("bag_equip");
  // Toggle 2, counted from 1, is the equipment toggle.
  EXPECT_EQ(toggle, view().item_tabbar()->GetRadioButton().GetToggle(2)->view.get());
  EXPECT_EQ(view().OnGetUiNode(NodeName::BagShopList1).first, nullptr) << "no shop list yet";
  auto [cell, ready] = view().OnGetUiNode(NodeName::BagTreasureHunting);
  // The treasure cell is found through Config.treasureId, so it is the cell that shows 630,
  // wherever sorting has put it.
  EXPECT_EQ(cell, BagCellAt(PosOf(630))->GetView());
  EXPECT_TRUE(ready);

  view().ChangeToIndex(BagTab::bag_shop);
  Settle();
  auto [buy, drawn] = view().OnGetUiNode(NodeName::BagShopList1);
  // The shop list exists only once its tab has been shown, which is why the same request gave null
  // before.
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->getName(), "btn_bag_buy");
  EXPECT_TRUE(drawn);
  EXPECT_EQ(view().shop_list()->GetSelectIndex(), 1);
}

TEST_F(BagWindowTest, RuleTipsFlushTheirRecordsAndOtherKindsOnlyOpen) {
  // Stands in for the window of this name, so what OpenRuleTips opens and flushes arrives here.
  ValueRecorder rule(ViewName::RoleRule);
  view().OpenRuleTips(1);
  view().OpenRuleTips(2);
  view().OpenRuleTips(3);
  view().OpenRuleTips(7);
  EXPECT_EQ(rule.opened, (std::vector<int>{1, 2, 3, 7}));
  // Four openings but three values: kind 7 opens the window and flushes nothing.
  ASSERT_EQ(rule.values.size(), 3u);
  EXPECT_EQ(rule.values[0]["tiptype"].AsInt(), 1);
  EXPECT_TRUE(rule.values[0].Has(std::string("qianghua_level")));
  EXPECT_EQ(rule.values[1]["next_level"].AsInt(), 1);
  EXPECT_TRUE(rule.values[1].Has(std::string("gem_tab")));
  EXPECT_EQ(rule.values[2]["tiptype"].AsInt(), 3);
  EXPECT_TRUE(rule.values[2].Has(std::string("tab_1")));
}

// ---- bag part

TEST_F(BagWindowTest, GridHasOneCellPerBagSlotSixToARow) {
  OpenBag();
  EXPECT_EQ(view().bag_grid()->GetBuiltCount(), kBagCells);
  // 42 cells at six to a row fill exactly 7 rows.
  EXPECT_EQ(view().bag_grid()->GetRowCount(), 7);
}

TEST_F(BagWindowTest, ClicksOpenTheTipByTabQuickSaveFillsTheCurrentThenTheFirstFreePage) {
  StandardBag();
  OpenBag();
  // Stays valid for the whole test: the sink answers no move request, so the drug never leaves its
  // cell and can be clicked again.
  const int drug = PosOf(561);
  // Role-info tab: the tip with the bag origin; an empty cell does nothing.
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::DOUBLE);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_BAG);
  EXPECT_TRUE(ItemTipService::Instance->GetLastIsDoubleClick());
  EXPECT_EQ(ItemTipService::Instance->GetLastItem().AsObject<ItemRecord>()->series, 1);
  const int tips = ItemTipService::Instance->GetOpenCount();
  // Position 30 is empty because the bag holds four stacks.
  view().DoubleClickCallBack(BagCellAt(30), CLICK_TYPE::SINGLE);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips);

  view().ChangeToIndex(BagTab::bag_shop);
  Settle();
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::SINGLE);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_BAG);
  EXPECT_FALSE(ItemTipService::Instance->GetLastIsDoubleClick());

  view().ChangeToIndex(BagTab::bag_storage);
  Settle();
  // With quick save off, a click on the storage tab opens the tip, and its origin differs from the
  // one used on the other tabs.
  data().SetQuickSave(false);
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::SINGLE);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_BAG_ON_BAG_STORAGE);

  data().SetQuickSave(true);
  view().DoubleClickCallBack(BagCellAt(30), CLICK_TYPE::SINGLE);
  EXPECT_TRUE(Sent<CSMoveItemToStorageFromBag>().empty()) << "an empty cell does nothing on the storage tab";
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::SINGLE);
  ASSERT_EQ(Sent<CSMoveItemToStorageFromBag>().size(), 1u);
  // The current page 1 still has room, so it is the target.
  EXPECT_EQ(Sent<CSMoveItemToStorageFromBag>()[0].storage_id, 1);
  EXPECT_EQ(Sent<CSMoveItemToStorageFromBag>()[0].item_series, 1);

  auto full = [](int base) {
    std::vector<MsgItemRecord> v;
    // 35 items fill one page of 5 rows × 7 columns. The different bases keep the series of the
    // three pages apart.
    for (int k = 0; k < 35; ++k) v.push_back(MsgItem(1001, 1, base + k));
    return v;
  };
  In(SCStorageList{1, full(100)});
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::SINGLE);
  // Page 1 is full now, so the search goes on to the first page with a free slot.
  EXPECT_EQ(Sent<CSMoveItemToStorageFromBag>().back().storage_id, 2);
  In(SCStorageList{2, full(200)});
  In(SCStorageList{3, full(300)});
  view().DoubleClickCallBack(BagCellAt(drug), CLICK_TYPE::SINGLE);
  // With all three pages full no request goes out; the count stays at 2 and a hint is shown
  // instead.
  EXPECT_EQ(Sent<CSMoveItemToStorageFromBag>().size(), 2u);
  EXPECT_TRUE(HintShown(Language::Instance->Text("Bag", "StorageisFull")));
}

TEST_F(BagWindowTest, CleanupSendsOnceAndTheButtonWaitsFiveSecondsAlsoAcrossAReopening) {
  OpenBag();
  Node* btn = W("btn_cleanup");
  TapNode(btn);
  // Still inside the five seconds, so the second tap must send nothing.
  Advance(2);
  TapNode(btn);
  EXPECT_EQ(Sent<CSArrangeItemList>().size(), 1u);
  EXPECT_FALSE(static_cast<Button*>(btn)->isEnabled());
  view().Close();
  Settle(2);
  OpenBag();
  // Calls the handler directly, past the button, to show that the wait is kept by the handler as
  // well and that reopening does not end it.
  view().OnClickCleanupHandler();
  EXPECT_EQ(Sent<CSArrangeItemList>().size(), 1u);
  // 2 s before and 3.2 s now make 5.2 s, not counting the frames between, so the wait is over.
  Advance(3.2);
  // Looked up again instead of using btn, since the window has been closed and opened in between.
  EXPECT_TRUE(static_cast<Button*>(W("btn_cleanup"))->isEnabled());
  TapNode(W("btn_cleanup"));
  EXPECT_EQ(Sent<CSArrangeItemList>().size(), 2u);
}

TEST_F(BagWindowTest, ChangesOutsideTheToggleRebuildCountChangesPatchOneCell) {
  StandardBag();
  OpenBag();
  // All items: a count change patches the drug's cell, the others stay.
  const int drug = PosOf(561);
  const auto before = GridIds();
  // Series 1 is the drug, whose count goes from 5 to 9; the ids and their order must not move.
  In(SCItemChangeNum{1, 9});
  Settle();
  EXPECT_EQ(BagCellAt(drug)->GetCellItem().num, 9);
  EXPECT_EQ(GridIds(), before);

  // Equipment toggle: a new consumable is not in its list, which is taken again.
  view().item_tabbar()->SelectIndex(BagTab::bag_equip);
  In(SCAddOneItemToBag{MsgItem(1001, 3, 9), 0});
  Settle();
  EXPECT_EQ(GridIds(), (std::vector<int>{11011, 11061}));
  // Taking the list again must not throw the selection back to all items.
  EXPECT_EQ(view().n_seclect_index(), BagTab::bag_equip);
  // "baglist" shows every item whatever the toggle.
  ViewManager::Instance->FlushView(ViewName::Bag, 0, "baglist", ViewValue::List({"all"}));
  Settle();
  // The four stacks of the standard bag plus the new 1001, although the equipment toggle is still
  // selected.
  EXPECT_EQ(GridIds().size(), 5u);
}

TEST_F(BagWindowTest, RecycleAndStorageButtonsAreRefusedOnTheBattlefield) {
  OpenBag();
  cross().GetData()->SetCrossServerState(CrossServerState::Battlefield);
  TapNode(W("btn_huishou"));
  TapNode(W("btn_storage"));
  Settle();
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  EXPECT_EQ(view().GetShowIndex(), BagTab::bag_role_info);
  const std::string refusal = Language::Instance->Text("CrossKingBattle", "NotOpenRoleNewViewTip2");
  // One notice for each refused tap; neither the window nor the tab has changed.
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[0], refusal);
  // Leaving the battlefield lifts the refusal at once: the state is read at the tap, not when the
  // window opens.
  cross().GetData()->SetCrossServerState(CrossServerState::None);
  TapNode(W("btn_storage"));
  Settle();
  EXPECT_EQ(view().GetShowIndex(), BagTab::bag_storage);
}

// ---- storage tab

TEST_F(BagWindowTest, StorageGridPagesLockedCellsAndOneCellChanges) {
  OpenBag(BagTab::bag_storage);
  BaseGrid* grid = view().storage_grid();
  ASSERT_NE(grid, nullptr);
  // 3 pages of 5 × 7 cells.
  EXPECT_EQ(grid->GetCellCount(), 105);
  EXPECT_EQ(grid->GetGridName(), GRID_TYPE_STORAGE);
  EXPECT_EQ(Sent<CSStorageLockTypeReq>().size(), 1u) << "the lock type is asked for on every load";
  // The message names page 2 but no slot, as MsgItem leaves the index at -1. The item goes to the
  // page's first free slot, which is grid position 35.
  In(SCStorageAddItem{2, MsgItem(630, 1, 77)});
  Settle();
  EXPECT_EQ(StorageCellAt(35)->GetCellItem().series, 77) << "page 2 slot 1";
  // A change for a slot outside the page refreshes nothing.
  ViewManager::Instance->FlushView(ViewName::Bag, BagTab::bag_storage, "storage_change",
                                   ViewValue::Map({{"storage_index", 1}, {"page_index", 36}}));
  // The page has 35 slots, so slot 36 belongs to no cell of it.
  Settle();
  EXPECT_EQ(StorageCellAt(35)->GetCellItem().series, 77);

  // Page 2 needs VIP 2.
  view().StorageRadioHandler(2);
  EXPECT_EQ(Notices().back(), Language::Instance->Format("Bag", "StoragePageFail", 2, 2));
  // A refused page change must also set the radio button back, or it would point to a page that is
  // not shown.
  EXPECT_EQ(view().storage_radio()->GetSelectIndex(), 1);
  EXPECT_EQ(grid->GetCurPageIndex(), 1);
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  view().StorageRadioHandler(2);
  EXPECT_EQ(grid->GetCurPageIndex(), 2);
  EXPECT_EQ(data().GetStorageCurPageIndex(), 2);

  // With 40 cells open, the empty cell at position 40 leads to the open-cell dialog for 41.
  role().SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, int64_t{40} << 16);
  // Positions count from 0 and cell ids from 1: positions 0 to 39 are open, so 40 is the first
  // locked one and has cell id 41.
  view().SelectStorageCellCallBack(grid->GetCell(40), CLICK_TYPE::SINGLE);
  Settle();
  EXPECT_TRUE(ViewManager::Instance->IsOpen(StorageViews::OpenCell));
  auto* cells = dynamic_cast<BagCkOpenCellView*>(ctrl().storage_view(StorageViews::OpenCell));
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->cell_id(), 41);
}

TEST_F(BagWindowTest, StoredItemsMoveBackOrShowTheirTipAndSortLocally) {
  // Stored before the window opens, so the grid has to fill itself from the model.
  In(SCStorageList{1, {MsgItem(1001, 1, 51), MsgItem(630, 1, 52), MsgItem(561, 2, 53)}});
  OpenBag(BagTab::bag_storage);
  data().SetQuickSave(true);
  view().SelectStorageCellCallBack(StorageCellAt(0), CLICK_TYPE::SINGLE);
  ASSERT_EQ(Sent<CSMoveItemToBagFromStorage>().size(), 1u);
  EXPECT_EQ(Sent<CSMoveItemToBagFromStorage>()[0].storage_id, 1);
  // The expected series is read from the cell, so the test does not depend on the order in which
  // the page shows its items.
  EXPECT_EQ(Sent<CSMoveItemToBagFromStorage>()[0].item_series, StorageCellAt(0)->GetCellItem().series);
  data().SetQuickSave(false);
  view().SelectStorageCellCallBack(StorageCellAt(1), CLICK_TYPE::DOUBLE);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_STORAGE_ON_BAG_STORAGE);
  EXPECT_TRUE(ItemTipService::Instance->GetLastIsDoubleClick());

  // A removal leaves a gap; sorting closes it without a request.
  const int64_t first = StorageCellAt(0)->GetCellItem().series;
  // Nothing has removed the item so far: the quick-save click only sent a request. This message is
  // what empties cell 0, and the others do not move up.
  In(SCStorageRemoveItem{1, first});
  Settle();
  EXPECT_EQ(StorageCellAt(0)->GetCellItem().item_id, 0);
  // Counts messages of every type, so the later comparison shows that sorting sends nothing at
  // all.
  const size_t sent = sink().sent().size();
  TapNode(W("btn_storage_cleanup"));
  Settle();
  EXPECT_NE(StorageCellAt(0)->GetCellItem().item_id, 0);
  EXPECT_NE(StorageCellAt(1)->GetCellItem().item_id, 0);
  // Three items less the removed one leave two, in cells 0 and 1.
  EXPECT_EQ(StorageCellAt(2)->GetCellItem().item_id, 0);
  EXPECT_EQ(sink().sent().size(), sent);
}

TEST_F(BagWindowTest, QuickSaveTickIsKeptThroughAReleaseAndTheLockButtonOpensTheLockState) {
  OpenBag(BagTab::bag_storage);
  // Quick save starts switched off.
  EXPECT_FALSE(W("img_tick")->isVisible());
  TapNode(W("btn_click_appea"));
  EXPECT_TRUE(W("img_tick")->isVisible());
  EXPECT_TRUE(data().GetQuickSave());
  view().Close();
  // Unloads the window and its widgets, so the tick seen after the reopening must come from the
  // model.
  Advance(XuiBaseView::kReleaseDelay + 1);
  OpenBag(BagTab::bag_storage);
  EXPECT_TRUE(W("img_tick")->isVisible());
  TapNode(W("btn_storage_protect"));
  Settle();
  // No lock yet: the lock-state dialog gives way to the set-password dialog.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(StorageViews::Protect));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(StorageViews::Encryption));
}

// ---- shop tab

class BagShopTest : public BagWindowTest {
 protected:
  // Server day `day` (day 1 is the opening day).
  void Day(int day) {
    constexpr double kOpen = 1709251200;  // 2024-03-01 00:00 UTC
    other().SetOpenServerTime(kOpen);
    // An hour past the start of the day: day 1 is kOpen + 3600, day 3 is kOpen + 2 × 86400 + 3600.
    TimeService::Instance->SyncServerTime(kOpen + (day - 1) * 86400 + 3600);
  }
  // Rows count from 1 in the list as shown, not in the store table. The row must exist, so tests
  // assert the count first.
  Node* RowNode(int row, const char* name) { return view().shop_list()->GetItemAt(row)->node_t_list[name].get(); }
};

TEST_F(BagShopTest, RowsFollowTheServerDayBuyOnceAndTickTheirOwnEntry) {
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);  // loads the ticks
  Day(1);
  OpenBag(BagTab::bag_shop);
  ASSERT_EQ(view().shop_list()->GetCount(), 2);  // 561 and 1001; 630 waits for day 3, 700 for day 2
  EXPECT_EQ(view().shop_list()->GetSelectIndex(), 1);
  TapNode(RowNode(1, "btn_bag_buy"));
  ASSERT_EQ(Sent<CSNpcShopBuy>().size(), 1u);
  EXPECT_EQ(Sent<CSNpcShopBuy>()[0].item_id, 561);
  EXPECT_EQ(Sent<CSNpcShopBuy>()[0].item_count, 1);
  // The host installs a single store, which has number 1.
  EXPECT_EQ(Sent<CSNpcShopBuy>()[0].npc_stord_id, 1);
  EXPECT_TRUE(RowNode(1, "img_auto_buy_tick")->isVisible()) << "561 is ticked by default";

  // The second shown row is the store's third: its tick is entry 3, not 2.
  EXPECT_FALSE(RowNode(2, "img_auto_buy_tick")->isVisible());
  TapNode(RowNode(2, "btn_auto_buy"));
  EXPECT_TRUE(RowNode(2, "img_auto_buy_tick")->isVisible());
  // The tick is kept by store entry, not by shown row, so it stays with 1001 when 630 later
  // appears above it.
  EXPECT_EQ(data().GetAutoBuyRecordVal(3), BAGSHOPAUTOBUYFLAG::AUTO_BUY);
  EXPECT_EQ(data().GetAutoBuyRecordVal(2), BAGSHOPAUTOBUYFLAG::NOT_AUTO_BUY);
  // The question by item id leads to the same entry.
  EXPECT_TRUE(data().GetCanAutoBuyByItemID(1001));

  // The tick survives a restart of the client.
  RestartCtrl();
  // The new controller starts without ticks; this event makes it load them from what the old one
  // stored.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // By day 3 all four entries are shown, so rows and store entries have the same numbers again.
  Day(3);
  OpenBag(BagTab::bag_shop);
  ASSERT_EQ(view().shop_list()->GetCount(), 4);
  // 1001 has moved from row 2 to row 3 and still has its tick.
  EXPECT_TRUE(RowNode(3, "img_auto_buy_tick")->isVisible());
  EXPECT_FALSE(RowNode(4, "auto_buy_layout")->isVisible()) << "700 offers no automatic buying";
  EXPECT_TRUE(RowNode(1, "auto_buy_layout")->isVisible());
}

}  // namespace
