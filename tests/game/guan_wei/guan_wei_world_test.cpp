// The official post, the item-equipment list and the four symbols against the devserver with the
// growth tracks' development scenario (official post level 2 with 1800 official post value, seal
// 4001 worn in slot 35, seals 4002 (slot 35, a higher stage) and 4006 (out of slot 36's range) in
// the bag, the four symbols at levels 1, 0, 2, 0 with their materials):
// - after the first scene the model holds the item-equipment list with the worn seal;
// - the HUD icon "29" opens the official post window on the upgrade tab at level 2 with its power,
//   drop bonus, titles and the price against the official post value; the level-up tap raises the
//   post and the result effect plays; short of the next price the tap opens the quick-buy popup,
//   a quick-buy cell's buy reaches the devserver, and a jump row opens the wild bosses;
// - the better seal put on as the quick-equip popup does reaches the devserver, whose one-slot
//   change fires ITEM_EQUIP_CHANGE once; a four symbols level request brings the new levels;
// - the seal tab, from the window's tab bar, shows group 1 with its worn seal; the fight tap sets
//   the group fighting (the buttons swap, "1/2"); take-off-all empties the five slots through
//   five slot changes, and the empty first slot, a better seal in the bag, opens the bag.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/four_inages/four_inages_data.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/guan_wei/guan_wei_rows.h"
#include "game/guan_wei/guan_wei_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "game/bag/bag_views.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kWornSeal = 4001, kBetterSeal = 4002;

class GuanWeiWorld : public WorldFixture {
 protected:
  static GuanWeiData& data() { return *GuanWeiCtrl::Instance->data; }
  static GuanWeiView& view() { return *GuanWeiCtrl::Instance->view; }
  static std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "";
  }
  static int Effects(const std::string& sheet) {
    int n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet) ++n;
    return n;
  }
};

TEST_F(GuanWeiWorld, TheUpgradeTabFromTheHudRaisesThePostBuysAndJumps) {
  ASSERT_TRUE(EnterWorld({.account = "guanwei1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] {
    return GuanWeiData::Instance && GuanWeiData::Instance->getGuanWeiLevel() == 2 &&
           GuanWeiData::Instance->getGuanYinZb().size() > 35 && GuanWeiData::Instance->getGuanYinZb()[35] == kWornSeal;
  })) << "the level and the item-equipment list with the worn seal";
  ViewManager::Instance->Close("BossBountyView");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GuanWeiView)) << "the HUD icon 29";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::guan_wei_view) && view().GetCurLevel() == 2; }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::guan_wei_view);
  EXPECT_EQ(view().GetUpgradeTab().power->GetText(), std::to_string(static_cast<int64_t>(data().countPower(2))));
  EXPECT_EQ(view().GetUpgradeTab().fall->GetText(), "1") << "100 ten-thousandths";
  EXPECT_EQ(Text(view().GwWidget("text_gw_cost")), "1800/1500");

  // The level-up: the devserver raises the post; its result plays the upgrade effect.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSGuanWeiDataReq").size();
  Tap(view().GwWidget("btn_gw_level_up"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGuanWeiDataReq").size() == asked + 1; }));
  ASSERT_TRUE(RunUntil([] { return view().GetCurLevel() == 3; })) << "the answer redraws the tab";
  ASSERT_TRUE(RunUntil([] { return Effects("res/effect_ui/904.png") >= 1; })) << "the level-up result";
  EXPECT_EQ(Text(view().GwWidget("text_gw_cost")), "1800/2000");

  // Short of level 4's price: the quick-buy popup; a quick-buy cell's buy reaches the devserver.
  ASSERT_TRUE(Sync());
  Tap(view().GwWidget("btn_gw_level_up"));
  ASSERT_TRUE(RunUntil([] { return view().GetQuickBuy() && view().GetQuickBuy()->IsOpen(); }));
  EXPECT_EQ(Received("CSGuanWeiDataReq").size(), asked + 1) << "no request while short";
  ListView* quick = view().GetUpgradeTab().quick_buy_list.get();
  ASSERT_TRUE(quick);
  auto* cell = dynamic_cast<guan_wei::QuickBuyCellRender1*>(quick->GetItemAt(1));
  ASSERT_TRUE(cell && cell->GetPurchase());
  view().GetQuickBuy()->Close();
  ASSERT_TRUE(Sync());
  const size_t bought = Received("CSBuyItemFromStore").size();
  Tap(cell->node_t_list["btn_purchase"].get());
  ASSERT_TRUE(RunUntil([&] { return Received("CSBuyItemFromStore").size() == bought + 1; }));
  EXPECT_EQ(Received("CSBuyItemFromStore").back()["fields"].value("item_id", 0), 4191);

  // The first jump row: the window closes and the boss window opens on the wild bosses.
  ListView* jumps = view().GetUpgradeTab().jump_list.get();
  ASSERT_TRUE(jumps);
  auto* row = dynamic_cast<guan_wei::GuanWeiTiaoZhuanRender*>(jumps->GetItemAt(1));
  ASSERT_TRUE(row);
  ASSERT_TRUE(Sync());
  Tap(row->node_t_list["btn_jump"].get());
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::Boss) && !view().IsOpen(); }));
}

TEST_F(GuanWeiWorld, APutOnChangesOneSlotAndTheFourSymbolsRise) {
  ASSERT_TRUE(EnterWorld({.account = "guanwei2", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(RunUntil([] {
    return GuanWeiData::Instance && GuanWeiData::Instance->getGuanYinZb().size() > 35 && ItemData::Instance &&
           ItemData::Instance->GetItem(kBetterSeal) && FourInagesData::Instance &&
           FourInagesData::Instance->GetFourInagesLevel(FourInagesData::SystemIndex::BaiHu) == 2;
  })) << "the list, the bag's seal and the four symbols' levels: " << GuanWeiData::Instance->getGuanYinZb().size() << " "
      << (ItemData::Instance->GetItem(kBetterSeal) != nullptr) << " "
      << FourInagesData::Instance->GetFourInagesLevel(FourInagesData::SystemIndex::BaiHu);
  int changes = 0;
  ScopedEvent on_change(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [&] { ++changes; }));
  EXPECT_TRUE(data().GetGuanYinBetterEquip(1, 1)) << "the bag's higher stage for slot 35";

  ASSERT_TRUE(Sync());
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(*ItemData::Instance->GetItem(kBetterSeal));
  ASSERT_TRUE(RunUntil([&] { return Received("CSPutOnItemEquip").size() == 1; }));
  ASSERT_TRUE(RunUntil([] { return data().getGuanYinZb()[35] == kBetterSeal; }));
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItem(kWornSeal) != nullptr; })) << "the old seal back in the bag";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(data().GetGuanYinBetterEquip(1, 1)) << "the worn seal is the best now";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuanYinSys), 0);

  FourInagesCtrl::SendCSFourInagesReq(FourInagesData::SystemIndex::QingLong);
  ASSERT_TRUE(RunUntil([] { return FourInagesData::Instance->GetFourInagesLevel(FourInagesData::SystemIndex::QingLong) == 1; }));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::FourInages),
            FourInagesData::Instance->GetFourInagesRemindNum());
}

TEST_F(GuanWeiWorld, TheSealTabSetsAGroupFightingAndTakesItsSealsOff) {
  ASSERT_TRUE(EnterWorld({.account = "guanyin1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] {
    return GuanWeiData::Instance && GuanWeiData::Instance->getGuanWeiLevel() == 2 &&
           GuanWeiData::Instance->getGuanYinZb().size() > 35 && GuanWeiData::Instance->getGuanYinZb()[35] == kWornSeal &&
           ItemData::Instance->GetItem(kBetterSeal);
  }));
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GuanWeiView)) << "the HUD icon 29";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::guan_wei_view); }));
  RadioButton::Toggle* seal_tab = view().GetTabbar()->GetToggleOfTab(TabIndex::guan_yin_view);
  ASSERT_TRUE(seal_tab);
  Tap(seal_tab->view.get());
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::guan_yin_view) && view().GetSealCell(1); }));
  ASSERT_TRUE(RunUntil([] { return view().GetSealCell(1)->GetCellItem().item_id == kWornSeal; })) << "group 1's worn seal";
  EXPECT_EQ(view().GetCurGroup(), 1);
  EXPECT_TRUE(view().GyWidget("btn_fight")->isVisible());

  ASSERT_TRUE(Sync());
  Tap(view().GyWidget("btn_fight"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipFight").size() == 1; }));
  EXPECT_EQ(Received("CSEquipFight").back()["fields"].value("index", 0), 1);
  EXPECT_EQ(Received("CSEquipFight").back()["fields"].value("isFight", 0), 1);
  ASSERT_TRUE(RunUntil([] { return view().GyWidget("btn_cancel_fight")->isVisible(); })) << "the devserver's flags";
  EXPECT_FALSE(view().GyWidget("btn_fight")->isVisible());
  EXPECT_EQ(Text(view().GyWidget("text_fight_num")), "1/2");

  int changes = 0;
  ScopedEvent on_change(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [&] { ++changes; }));
  ASSERT_TRUE(Sync());
  Tap(view().GyWidget("btn_all_takeoff"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSTakeOffAllEquip").size() == 1; }));
  EXPECT_EQ(Received("CSTakeOffAllEquip").back()["fields"].value("index", 0), 1);
  ASSERT_TRUE(RunUntil([&] { return changes == 5 && view().GetSealCell(1)->GetCellItem().item_id == 0; }));
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItem(kWornSeal) != nullptr; })) << "back in the bag";
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(view().GetSealCell(i)->GetCellItem().item_id, 0) << "cell " << i;
  EXPECT_TRUE(view().GetSealTab().dots[0]) << "the bag's seals fit the empty slot 35";

  ASSERT_TRUE(Sync());
  Tap(view().GetSealCell(1)->GetView());
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::Bag); })) << "the empty slot opens the bag";
}

}  // namespace
