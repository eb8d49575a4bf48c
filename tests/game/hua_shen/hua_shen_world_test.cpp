// The element avatar against the devserver, with the controller made by the test in the running
// client (the client does not make it at start) and the scenario element_avatar (circle 2 at
// level 60 on open-server day 7, what the function-opening row asks; a necklace 11014, a girdle
// 11017 and ten advance stones 107 in the bag; an owned clothes skin, wardrobe index 6):
// - the HUD icon "25" appears once the controller exists and opens the window on its common tab;
//   the upgrade taps activate the avatar and raise it with the stone in the bag;
// - on the equipment tab a double tap on a bag piece wears it in its kind's slot and the worn
//   cell's tip takes it off; with the window closed a wear opens the pop-up that closes itself
//   three seconds later;
// - on the magic tab, on the clothes sub-tab, a tap on the owned skin and on wear asks for it and
//   the answer keeps the clothes sub-tab.
#include <gtest/gtest.h>

#include <memory>

#include "game/bag/item_data.h"
#include "game/cloth/role_cloth_data.h"
#include "game/common/view_def.h"
#include "game/hua_shen/hua_shen_ctrl.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/hua_shen/hua_shen_wear_tips_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kNecklace = 11014, kGirdle = 11017, kStone = 107;
constexpr int kOwnedIndex = 6, kOwnedShow = 4101, kOwnedItem = 9302;

class ElementAvatarWorld : public WorldFixture {
 protected:
  // The controller goes before the client does.
  ~ElementAvatarWorld() override { ctrl_.reset(); }
  HuaShenView& view() { return *ctrl_->view(); }
  static bool InBag(int item_id) { return ItemData::Instance && ItemData::Instance->GetItem(item_id) != nullptr; }
  static int64_t Count(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }
  bool Enter(const char* account) {
    if (!EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("element_avatar")})) return false;
    if (!PassWelcome() || !PassBetterHelmet()) return false;
    if (!RunUntil([] { return InBag(kNecklace) && InBag(kGirdle) && Count(kStone) == 10; })) return false;
    ViewManager::Instance->Close("BossBountyView");
    // The controller, as a build that starts the avatar would make it; the HUD lays its icons
    // out again.
    ctrl_ = std::make_unique<HuaShenCtrl>();
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return true;
  }
  void TapTab(int tab) {
    ASSERT_TRUE(view().GetTabbar()) << "the tab bar";
    RadioButton::Toggle* t = view().GetTabbar()->GetToggleOfTab(tab);
    ASSERT_TRUE(t) << "tab " << tab;
    Tap(t->view.get());
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }));
  }
  std::unique_ptr<HuaShenCtrl> ctrl_;
};

TEST_F(ElementAvatarWorld, RaisedWornAndDressedFromTheHudIcon) {
  ASSERT_TRUE(Enter("huashen1")) << failure();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HuanShenView)) << "the HUD icon 25";
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::hua_shen_com); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::hua_shen_com);

  // Activation, then a level with the stone the level-up costs.
  Node* upgrade = view().ComWidget("btn_hua_shen_upgrade");
  ASSERT_TRUE(upgrade);
  ASSERT_TRUE(Sync());
  Tap(upgrade);
  ASSERT_TRUE(RunUntil([&] { return ctrl_->data().GetHuaShenLv() == 1; }));
  Step();
  Tap(upgrade);
  ASSERT_TRUE(RunUntil([&] { return ctrl_->data().GetHuaShenLv() == 2; }));
  EXPECT_EQ(Count(kStone), 9) << "level 1's cost taken";
  const nlohmann::json ups = Received("CSHuaShenUpgrade");
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(ups[0]["fields"]["act_type"], 1);
  EXPECT_EQ(ups[1]["fields"]["act_type"], 2);

  // The equipment tab: a double tap on the necklace wears it in its slot.
  TapTab(TabIndex::hua_shen_equip);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] {
    const auto& list = view().GetEquipTab().bag_list;
    return list && !list->empty();
  }));
  Node* piece = nullptr;
  for (int k = 0; k < view().GetEquipTab().bag->GetCellCount() && !piece; ++k) {
    auto* cell = dynamic_cast<BaseCell*>(view().GetEquipTab().bag->GetCell(k));
    const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
    if (r && r->item_id == kNecklace) piece = cell->GetView();
  }
  ASSERT_TRUE(piece);
  Tap(piece);
  Tap(piece);
  ASSERT_TRUE(RunUntil([&] { return ctrl_->data().GetGridData(EquipIndex::Necklace) != nullptr; }));
  const nlohmann::json wears = Received("CSHuaShenWearEquip");
  ASSERT_EQ(wears.size(), 1u);
  EXPECT_EQ(wears[0]["fields"]["pos"], EquipIndex::Necklace);
  ASSERT_TRUE(RunUntil([&] { return view().GetSlotCell(EquipIndex::Necklace)->HasData(); })) << "the worn grid shows it";
  EXPECT_FALSE(InBag(kNecklace));

  // The worn cell's tip takes it off.
  Tap(view().GetSlotCell(EquipIndex::Necklace)->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  Tap(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([&] { return ctrl_->data().GetGridData(EquipIndex::Necklace) == nullptr && InBag(kNecklace); }));
  EXPECT_EQ(Received("CSHuaShenOffEquip").size(), 1u);

  // Closed: a wear answered by the devserver opens the pop-up, which closes by itself.
  view().Close();
  ASSERT_TRUE(RunUntil([&] { return !view().IsOpen(); }));
  const ItemRecord* girdle = ItemData::Instance->GetItem(kGirdle);
  ASSERT_TRUE(girdle);
  HuaShenCtrl::SendHuaShenEquipWearReq(girdle->series, EquipIndex::Girdle);
  HuaShenWearTipsView* pop = ctrl_->wear_tips();
  ASSERT_TRUE(RunInStep([&] { return pop->IsOpen() && pop->GetCell(EquipIndex::Girdle) != nullptr; }));
  Step();
  EXPECT_EQ(pop->GetCell(EquipIndex::Girdle)->GetQualityEffect(), HuaShenWearTipsView::kMarkEffect);
  Advance(3.1);
  EXPECT_FALSE(pop->IsOpen()) << "closed three seconds after opening";

  // The magic tab on the clothes sub-tab: the owned skin and the wear button.
  RoleClothData& cloth = *RoleClothData::Instance;
  cloth.SetArmsAndClothesList(WordrobeType::Clothes, {{1, WordrobeType::Clothes, kOwnedItem, 7003, {kOwnedShow, kOwnedShow}, "霓裳"}});
  cloth.SetFashionData({{1, WordrobeType::Clothes, {kOwnedItem, kOwnedIndex}}});
  cloth.SetFashionRows({{kOwnedItem, RoleClothRow{{kOwnedShow, kOwnedShow}, 0, "霓裳", WordrobeType::Clothes}}});
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HuanShenView));
  TapTab(TabIndex::hua_shen_magic);
  ASSERT_FALSE(HasFatalFailure());
  RadioButton::Toggle* clothes = view().GetMagicTab().sub_tabs->GetToggleOfTab(WordrobeType::Clothes);
  ASSERT_TRUE(clothes);
  Tap(clothes->view.get());
  ASSERT_TRUE(RunUntil([&] { return view().GetMagicTab().cur_type == WordrobeType::Clothes; }));
  Tap(view().GetMagicTab().grid->GetCell(0)->GetView());
  Node* wear = view().MagicWidget("btn_magic_wear");
  ASSERT_TRUE(RunUntil([&] { return wear && wear->isVisible(); }));
  Tap(wear);
  ASSERT_TRUE(RunUntil([&] { return ctrl_->data().GetMagicId(WordrobeType::Clothes) == kOwnedShow; }));
  const nlohmann::json magic = Received("CSHuaShenWearMagic");
  ASSERT_EQ(magic.size(), 1u);
  EXPECT_EQ(magic[0]["fields"]["nType"], 1);
  EXPECT_EQ(magic[0]["fields"]["nIndex"], kOwnedIndex);
  Step();
  EXPECT_EQ(view().GetMagicTab().cur_type, WordrobeType::Clothes) << "the answer keeps the chosen sub-tab";
  EXPECT_EQ(view().GetMagicTab().sub_tabs->GetCurSelectIndex(), WordrobeType::Clothes);
}

}  // namespace
