// The bag window against the devserver on the world fixture: opened from the HUD's bag button
// with the devserver's items and money, a recycle of a selection, a quick-save into storage
// page 1, a storage password set through the dialogs, and a choose-one gift opened into the
// chosen reward. The last frame is kept as a PNG (UI_SNAPSHOT_DIR) when asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/bag/item_gift_view.h"
#include "game/bag/recycle_view.h"
#include "game/bag/storage_views.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class BagWindowWorld : public WorldFixture {
 protected:
  static void Click(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
  }
  static BagView& View() { return *BagCtrl::Instance->bag_view(); }
  static int64_t Count(int item_id) { return BagCtrl::Instance->item_data().GetItemNumInBagById(item_id); }
  static std::string Label(Node* n) {
    auto* l = dynamic_cast<::Label*>(n);
    return l ? l->getString() : "<none>";
  }
  // The bag cell that shows the item id, or null.
  static BaseCell* CellOf(int item_id) {
    for (BaseRender* cell : View().bag_grid()->GetAllCell())
      if (auto* bc = dynamic_cast<BaseCell*>(cell); bc && bc->GetCellItem().item_id == item_id) return bc;
    return nullptr;
  }
};

TEST_F(BagWindowWorld, BagButtonRecycleStorageLockAndGiftAgainstTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "bagwin1"})) << failure();
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance && Count(561) == 20 && Count(604) == 30; }));
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));

  // The HUD's bag button opens the bag over the HUD with the devserver's items and money.
  // Until the chat bar carries its bag button, the window is opened by name, as the button does.
  auto [button, ready] = ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::Bag);
  if (button) Click(button);
  else ViewManager::Instance->Open(ViewName::Bag);
  ASSERT_TRUE(RunUntil([] { return View().IsLoaded() && View().bag_grid() && View().bag_grid()->IsAllBuilt(); }));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::MainUi));
  for (int id : {561, 11011, 610, 604, 701}) EXPECT_NE(CellOf(id), nullptr) << id;
  EXPECT_EQ(Label(View().GetWidget("label_bind_coin_num")), "10000");
  EXPECT_EQ(Label(View().GetWidget("label_point_num")), "100");

  // Recycling the selection: the devserver removes the pieces and pays coin. A weapon better
  // than the bag's plain one is worn first, so the plain one is a recycle candidate.
  ASSERT_TRUE(SendMsg("SCWornEquipChange",
                      {{"slot", 0}, {"taken_off", 0}, {"equip", {{"series", 990001}, {"item_id", 11021}, {"num", 1}, {"is_bind", 1}}}}));
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance->equip_data().GetGridData(EquipIndex::Weapon) != nullptr; }));
  Click(View().GetWidget("btn_huishou"));
  RecycleView& recycle = *BagCtrl::Instance->recycle_view();
  ASSERT_TRUE(RunUntil([&] { return recycle.IsLoaded() && recycle.grid() && recycle.grid()->IsAllBuilt(); }));
  ASSERT_GE(recycle.grid()->GetMaxCount(), 1);
  for (int i = 0; i < recycle.grid()->GetMaxCount(); ++i)
    if (!recycle.grid()->IsSelected(i)) recycle.SetSelectCallBack(recycle.grid()->GetCell(i));
  Click(recycle.GetWidget("btn_recycle_all"));
  ASSERT_TRUE(RunUntil([] { return Count(11011) == 0; }));
  ASSERT_TRUE(RunUntil([] { return Label(View().GetWidget("label_bind_coin_num")) == "10100"; }));
  recycle.Close();

  // The storage tab shows page 1; a quick-saved item moves there.
  Click(View().GetWidget("btn_storage"));
  ASSERT_TRUE(RunUntil([] { return View().storage_grid() != nullptr; }));
  EXPECT_EQ(View().storage_grid()->GetCurPageIndex(), 1);
  EXPECT_TRUE(View().storage_grid()->IsCellOpen(0));
  if (!BagCtrl::Instance->bag_data().GetQuickSave()) Click(View().GetWidget("btn_click_appea"));
  BaseCell* ore = CellOf(604);
  ASSERT_NE(ore, nullptr);
  View().DoubleClickCallBack(ore, CLICK_TYPE::SINGLE);
  ASSERT_TRUE(RunUntil([] {
    auto* first = dynamic_cast<BaseCell*>(View().storage_grid()->GetCell(0));
    return first && first->GetCellItem().item_id == 604;
  }));
  EXPECT_EQ(Count(604), 0);
  Step();
  auto file = std::filesystem::path(data_dir()) / "bag_window.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "bag_window.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // A storage password: set in the dialog, the devserver's lock state comes back; unlocking
  // with the same typed text works, so it went out as typed.
  const std::string secret = "e2e-Pw#4711";
  Click(View().GetWidget("btn_storage_protect"));
  auto* set = dynamic_cast<BagCkEncryptionView*>(BagCtrl::Instance->storage_view(StorageViews::Encryption));
  ASSERT_TRUE(RunUntil([&] { return set->IsLoaded() && set->IsOpen(); }));
  dynamic_cast<EditBox*>(set->GetWidget("edit_password_0_0"))->setText(secret);
  dynamic_cast<EditBox*>(set->GetWidget("edit_passwordconfirm_0_0"))->setText(secret);
  Click(set->GetWidget("btn_OK"));
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance->bag_data().GetStorageLockType() == LOCKSTATEID::LOCKED; }));
  ASSERT_TRUE(RunUntil([&] { return !set->IsOpen(); }));
  EXPECT_EQ(Received("CSStorageLockReq")[0]["fields"]["password"], "***");
  ViewManager::Instance->Open(StorageViews::TempUnlock);
  auto* unlock = dynamic_cast<BagCkTempUnlockView*>(BagCtrl::Instance->storage_view(StorageViews::TempUnlock));
  ASSERT_TRUE(RunUntil([&] { return unlock->IsLoaded(); }));
  dynamic_cast<EditBox*>(unlock->GetWidget("edit_password_0_0"))->setText(secret);
  Click(unlock->GetWidget("btn_OK"));
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance->bag_data().GetStorageLockType() == LOCKSTATEID::UNLOCKED; }));
  EXPECT_FALSE(LogHas(secret));

  // A choose-one gift: the chooser shows its rewards and the chosen one arrives.
  View().Close();
  BagCtrl::Instance->OnOpenItemGiftView(610);
  ItemGiftView& gift = *BagCtrl::Instance->item_gift_view();
  ASSERT_TRUE(RunUntil([&] { return gift.IsLoaded() && gift.reward_list(); }));
  ASSERT_GE(gift.reward_data().size(), 2u);
  gift.reward_list()->SelectCellByIndex(1);
  Click(gift.GetWidget("btn_sure"));
  ASSERT_TRUE(RunUntil([] { return Count(610) == 0; }));
  ASSERT_TRUE(RunUntil([] { return Count(604) == 10; })) << "the second choice: ten ore";
}

}  // namespace
