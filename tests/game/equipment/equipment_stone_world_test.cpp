// The stone, set-stone and spirit pieces of the workshop against the devserver on the world
// fixture. No window of the client shows them: the set stones that come with the gem list reach
// the gem model, a pushed spirit level changes a bag fly-heaven piece's record, and the stone
// panel hosted in a window of the test's own sends its inlay request through the item tip.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"
#include "panel_host_view.h"

namespace {

using StoneWorld = WorldFixture;

// Shipped items: an attack set stone, a fly-heaven helmet, a kind-1 stone of the first
// profession and a level-60 dress of any profession.
constexpr int kAtkSetStone = 4711, kFlyHelmet = 2440, kStone = 4401, kDress = 11062;

TEST_F(StoneWorld, SetStonesArriveWithTheGemListAndAPushedSpiritLevelReachesTheBagRecord) {
  WorldOptions options;
  options.account = "stone1";
  options.scenario = R"({"set_stone": [{"location": 99, "stones": [{"item_id": 4711, "pos": 1}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(WraithstoneData::Instance, nullptr);
  WraithstoneData& gems = *WraithstoneData::Instance;
  ASSERT_TRUE(RunUntil([&] { return gems.GetSetStone(EquipIndex::FeiShengEquipPosBegin).count(2) == 1; }));
  EXPECT_EQ(gems.GetSetStone(EquipIndex::FeiShengEquipPosBegin).at(2).item_id, kAtkSetStone);
  EXPECT_TRUE(gems.GetSetStone(EquipIndex::FeiShengEquipPosBegin + 1).empty());

  EXPECT_EQ(Control("/dev/give?account=stone1&item=" + std::to_string(kFlyHelmet)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kFlyHelmet) != nullptr; }));
  const int64_t series = items.GetOneItem(kFlyHelmet)->series;
  EXPECT_EQ(items.GetOneItem(kFlyHelmet)->durability_max.value_or(-1), 0);
  ASSERT_TRUE(SendMsg("SCEquipDurabilityChange", {{"series", series}, {"durability_max", 2}}));
  ASSERT_TRUE(RunUntil([&] { return items.GetItemInBagBySeries(series)->durability_max.value_or(0) == 2; }));
  EXPECT_EQ(app().ExitStatus(), 0);
}

TEST_F(StoneWorld, TheHostedStonePanelSendsItsInlayThroughTheItemTip) {
  WorldOptions options;
  options.account = "stone2";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  for (int id : {kStone, kDress}) EXPECT_EQ(Control("/dev/give?account=stone2&item=" + std::to_string(id)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kStone) && items.GetOneItem(kDress); }));
  const int64_t stone = items.GetOneItem(kStone)->series, dress = items.GetOneItem(kDress)->series;

  // The host's duties: the lists before the panel shows, then the panel on its layout.
  ASSERT_NE(EquipmentData::Instance, nullptr);
  EquipmentData::Instance->InitStoneEquipList();
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  PanelHostView host("StonePanelWorldHost", view, HostedPanel::Stone());
  host.Open();
  ASSERT_TRUE(RunUntil([&] { return host.IsLoadedIndex(host.GetShowIndex()); }));
  view.StoneEquipChangeIndex(2);
  ASSERT_TRUE(view.GetStonePanel().cur_stone_equip.has_value());
  EXPECT_EQ(view.GetStonePanel().cur_stone_equip->series, dress);

  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  view.SelectStoneItemCallBack(nullptr, 1);
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROME_BAG_STONE && tip.buttons().size() == 1; }));
  tip.buttons()[0]->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipInlayGemReq").empty(); }));
  EXPECT_EQ(Received("CSEquipInlayGemReq").back()["fields"],
            (nlohmann::json{{"inlay_hole_index", 1}, {"equip_pos", 1}, {"equip_series", dress}, {"gem_series", stone}}));
  host.Close();
  host.Release();
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
