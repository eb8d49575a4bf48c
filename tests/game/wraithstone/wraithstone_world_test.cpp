// The gem inlay against the devserver: the scenario's inlay list arrives at sign-in and gives the
// achievements' gem value; a bag gem goes into a hole and comes back out through the requests;
// the workshop's gem tab inlays with one key, takes a gem off through a hole's tip and confirms
// an upgrade paid with gold.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/bag/equip_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/wraithstone_render.h"
#include "game/equipment/wraithstone_tab.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/cell_item_read.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using GemWorld = WorldFixture;

// Shipped gems: a level-2 and a level-3 defence gem, a level-1 gem of hole 7.
constexpr int kDef2 = 4241, kDef3 = 4242, kShen1 = 7674;

TEST_F(GemWorld, TheListArrivesAtSignInAndAGemGoesInAndComesBackOut) {
  WorldOptions options;
  options.account = "gems1";
  options.scenario = R"({"wraithstone": [{"location": 0, "smith": [4241, 0, 0, 0, 0, 0, 7674, 0], "total_level": 3},
                                          {"location": 2, "smith": [4242], "total_level": 3}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(WraithstoneData::Instance, nullptr);
  WraithstoneData& gems = *WraithstoneData::Instance;
  ASSERT_TRUE(RunUntil([&] { return gems.GetWraithStoneList().size() == 11u; }));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 2 + 1 + 3);
  EXPECT_EQ(EquipData::Instance->GetCurrentLevel(), 6) << "the bag's rule tips follow the list";
  EXPECT_EQ(gems.GetStoneId(1, 7), kShen1);

  // A defence gem from the bag goes into hole 2 of the weapon, and the hole's tip takes it off.
  EXPECT_EQ(Control("/dev/give?account=gems1&item=" + std::to_string(kDef3)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kDef3) != nullptr; }));
  WraithstoneCtrl::SendWraithstonPick(0, 1, items.GetOneItem(kDef3)->series);
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 2) == kDef3 && items.GetOneItem(kDef3) == nullptr; }));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 2 + 3 + 1 + 3);
  WraithstoneCtrl::SendWraithstonTake(0, 1);
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 2) == 0 && items.GetOneItem(kDef3) != nullptr; }));
  EXPECT_EQ(gems.GetStoneId(1, 1), kDef2);
  EXPECT_EQ(app().ExitStatus(), 0);
}

// The bag grid's item ids in cell order.
std::vector<int> BagGrid(const WraithStoneTab& tab) {
  std::vector<int> out;
  for (int k = 0; tab.scroll_bag && k < tab.scroll_bag->GetCellCount(); ++k)
    if (const BaseRender* cell = tab.scroll_bag->GetCell(k); cell && cell->HasData())
      out.push_back(ReadCellItem(cell->GetData()).item_id);
  return out;
}

TEST_F(GemWorld, TheGemTabInlaysWithOneKeyTakesOffThroughATipAndConfirmsAGoldUpgrade) {
  // The weapon holds a level-2 defence gem; positions 10 and 11 open from tower floors 20 and 40.
  // The upgrade of the weapon's first hole is the scenario's: a level-5 defence gem.
  constexpr int kDef4 = 4243, kDef5 = 4244, kCrit1 = 4255;
  constexpr int kNoKind = 701;  // a new role's bag holds this gem of none of the eight kinds
  WorldOptions options;
  options.account = "gems2";
  options.scenario = R"({"dev_accounts":true,
    "wraithstone": [{"location": 0, "smith": [4241, 0, 0, 0, 0, 0, 0, 0], "total_level": 2}],
    "replies": [{"when": "CSSetWraithstonUpgrade", "match": {"location": 0, "trench": 0},
                 "send": [{"msg": "SCGetWraithstonUpgrade",
                           "fields": {"posIndex": 0, "stone_solt": [4244, 0, 0, 0, 0, 0, 0, 0], "total_level": 5}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  WraithstoneData& gems = *WraithstoneData::Instance;
  ASSERT_TRUE(RunUntil([&] { return gems.GetWraithStoneList().size() == 11u; }));
  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":150}";
  EXPECT_EQ(Control("/dev/attr?account=gems2&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  for (int id : {kDef4, kCrit1}) EXPECT_EQ(Control("/dev/give?account=gems2&item=" + std::to_string(id)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == 10 && items.GetOneItem(kCrit1); }));

  // The tab: the positions (two closed by the tower floor), the weapon's holes, the bag's gems.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_wraithstone));
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.GetStoneTab() && !view.GetStoneTab()->wraithstone_cell_list.empty(); }));
  WraithStoneTab& tab = *view.GetStoneTab();
  EXPECT_TRUE(tab.equip_cell_list.at(10)->lock()->isVisible());
  EXPECT_TRUE(tab.equip_cell_list.at(11)->lock()->isVisible());
  EXPECT_FALSE(tab.equip_cell_list.at(9)->lock()->isVisible());
  EXPECT_EQ(tab.wraithstone_cell_list.at(1).cell->GetCellItem().item_id, 4241);
  EXPECT_EQ(BagGrid(tab), (std::vector<int>{kNoKind, kDef4, kCrit1}));

  // One key: the level-4 defence gem replaces the level-2 one (which goes back to the bag), the
  // crit gem fills hole 4; the gem of no kind stays. The holes and the bag redraw from the answers.
  view.OnClickOnekeyBtn();
  ASSERT_TRUE(RunUntil([&] {
    return gems.GetStoneId(1, 1) == kDef4 && gems.GetStoneId(1, 4) == kCrit1 && BagGrid(tab) == std::vector<int>{kNoKind, 4241};
  }));
  ASSERT_TRUE(RunUntil([&] { return tab.wraithstone_cell_list.at(4).cell->GetCellItem().item_id == kCrit1; }));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 4 + 1);

  // Hole 4's tip takes the crit gem off.
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  XUI::SimulateClick(tab.wraithstone_cell_list.at(4).cell->GetView());
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROME_EQUIP_STONE && tip.buttons().size() == 2; }));
  tip.buttons()[0]->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 4) == 0 && BagGrid(tab) == std::vector<int>{kNoKind, 4241, kCrit1}; }));

  // Hole 1's upgrade lacks both pieces of its material, which gold may pay for: the confirmation
  // opens and nothing is sent; its OK sends the request, and the scenario's answer upgrades.
  XUI::SimulateClick(tab.wraithstone_cell_list.at(1).cell->GetView());
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROME_EQUIP_STONE && tip.buttons().size() == 2; }));
  tip.buttons()[1]->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return tab.upgrade_alert && tab.upgrade_alert->IsOpen() && tab.upgrade_alert->GetWidget("btn_alert_ok"); }));
  EXPECT_TRUE(Received("CSSetWraithstonUpgrade").empty());
  XUI::SimulateClick(tab.upgrade_alert->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 1) == kDef5; }));
  const nlohmann::json sent = Received("CSSetWraithstonUpgrade");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["fields"], (nlohmann::json{{"location", 0}, {"trench", 0}}));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 5);
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
