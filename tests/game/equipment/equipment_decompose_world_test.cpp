// Decomposing from the rebirth window against the devserver: a role of circle 2 on open-server
// day 4 sees the HUD icon, opens the window on its refine tab, lists its rebirth pieces on the
// decompose tab, fills the selection with one key, sends it and sees the pieces leave the bag and
// the selection; the item tip's put-in and take-out move one piece in and out.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using DecomposeWorld = WorldFixture;

// The shipped rebirth pieces of rebirth level 2 (weapon, dress, shoes).
constexpr int kPieces[] = {2641, 2642, 2643};

int DataCells(const BaseGrid* grid) {
  int n = 0;
  for (int k = 0; grid && k < grid->GetCellCount(); ++k)
    if (grid->GetCell(k)->HasData()) ++n;
  return n;
}

TEST_F(DecomposeWorld, TheRebirthWindowDecomposesTheSelectionAndTheTipMovesOnePiece) {
  WorldOptions options;
  options.account = "decompose1";
  options.scenario = "{\"clock\": {\"open_server_time\": " + std::to_string(std::time(nullptr) - 3 * 86400) + "}}";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  const std::string circle = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE));
  EXPECT_EQ(Control("/dev/attr?account=decompose1&attrs=" + HttpClient::UrlEncode("{\"" + circle + "\":2}")), "ok 1");
  for (int id : kPieces) EXPECT_EQ(Control("/dev/give?account=decompose1&item=" + std::to_string(id)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == 2 && items.GetOneItem(kPieces[2]) != nullptr;
  }));

  // The HUD icon opens the window on its refine tab.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return false;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::LunHui && i->IsVisible()) icon = i;
    return icon != nullptr;
  }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(icon);
  EquipLunHuiView& view = *EquipmentCtrl::Instance->GetLunHuiView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetTabbar() != nullptr; }));
  EXPECT_EQ(view.GetShowIndex(), TabIndex::equipment_lunhui_jinglian);

  // The decompose tab lists the three pieces.
  view.GetTabbar()->SelectIndex(TabIndex::equipment_lunhui_ronglian);
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetDecomposeBag()) == 3; }));
  EXPECT_EQ(view.GetDecomposeBag()->GetCellCount(), EquipmentData::Max_DECOMPOSE_BAG_COUNT);

  // One key fills the selection; the iron of both overlapping ranges shows 3 × (2~5 + 1~1).
  view.OnClickOneKeyDecompose();
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetMaterialBag()) == 3; }));
  EXPECT_EQ(DataCells(view.GetDecomposeBag()), 0);
  bool iron_shown = false;
  for (int k = 0; k < view.GetDecomposeMaterials()->GetCellCount(); ++k) {
    auto* cell = dynamic_cast<DecomposeMaterialsReader*>(view.GetDecomposeMaterials()->GetCell(k));
    if (cell && cell->GetNumLabel() && cell->GetNumLabel()->getString() == "9~18") iron_shown = true;
  }
  EXPECT_TRUE(iron_shown);

  // Decompose: the records travel with their kind, the pieces leave the bag and the selection.
  view.OnClickDecompose();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSEquipDecompose").empty(); }));
  const nlohmann::json sent = Received("CSEquipDecompose")[0]["fields"]["tDecomposeList"];
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& r : sent) EXPECT_EQ(r["dec_type"], 4);
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kPieces[0]) == nullptr && EquipmentData::Instance->GetComposeEquipemnt().empty(); }));
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetMaterialBag()) == 0; }));
  EXPECT_EQ(DataCells(view.GetDecomposeBag()), 0);

  // A piece given while the tab is shown joins the candidates. A tap on it opens the item tip,
  // whose put-in button moves it into the selection; a tap on the selected cell opens the tip
  // with the take-out button, which moves it back.
  EXPECT_EQ(Control("/dev/give?account=decompose1&item=" + std::to_string(kPieces[0])), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetDecomposeBag()) == 1; }));
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  view.OnPutSeclectEquip(view.GetDecomposeBag()->GetCell(0), CLICK_TYPE::SINGLE);
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  EXPECT_EQ(tip.buttons()[0]->getTitleText(), "放入");
  auto* name = dynamic_cast<Label*>(tip.GetWidget("lbl_item_name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), ItemData::Config(kPieces[0])->name);
  tip.buttons()[0]->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetMaterialBag()) == 1 && DataCells(view.GetDecomposeBag()) == 0; }));
  EXPECT_FALSE(tip.IsOpen());
  view.OnPushSeclectEquip(view.GetMaterialBag()->GetCell(0));
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROM_DECOMPOSE_PUSH && !tip.buttons().empty(); }));
  tip.buttons()[0]->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetMaterialBag()) == 0 && DataCells(view.GetDecomposeBag()) == 1; }));
  // A double tap puts it in at once, with no tip.
  view.OnPutSeclectEquip(view.GetDecomposeBag()->GetCell(0), CLICK_TYPE::DOUBLE);
  ASSERT_TRUE(RunUntil([&] { return DataCells(view.GetMaterialBag()) == 1; }));
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_EQ(app().ExitStatus(), 0);
}

TEST_F(DecomposeWorld, AFailedReplyKeepsTheSelection) {
  WorldOptions options;
  options.account = "decompose2";
  options.scenario = R"({"replies": [{"when": "CSEquipDecompose", "send": [{"msg": "SCEquipDecompose", "fields": {"m_nResult": 0}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  EXPECT_EQ(Control("/dev/give?account=decompose2&item=" + std::to_string(kPieces[0])), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kPieces[0]) != nullptr; }));
  EquipmentData& model = *EquipmentData::Instance;
  model.SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL);
  EquipmentCtrl::Instance->OnOnKeyInputEquipmentCtrl();
  ASSERT_EQ(model.GetComposeEquipemnt().size(), 1u);
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(model.GetSortDeComposeEquipment()));
  ASSERT_TRUE(RunUntil([&] { return EquipmentCtrl::Instance->GetPendingDecomposeLists().empty(); }));
  EXPECT_EQ(model.GetComposeEquipemnt().size(), 1u);
  EXPECT_NE(items.GetOneItem(kPieces[0]), nullptr);
}

}  // namespace
