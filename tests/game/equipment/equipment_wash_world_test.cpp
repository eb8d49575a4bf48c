// The wash panel against the devserver on the world fixture. No window of the client shows the
// panel, so the test hosts it in a window of its own that loads the panel's layout: the wash of a
// worn piece reaches the devserver, its scripted result shows as new lines, and accepting them
// sends the replace request for that piece.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "platform/scene/director.h"
#include "runtime/ui/base_grid.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "panel_host_view.h"

namespace {

using WashWorld = WorldFixture;

constexpr int kWashHelmetSlot = 2;
constexpr int kWashBetterHelmet = 11023;

TEST_F(WashWorld, WashingAWornPieceShowsTheNewLinesAndAcceptingTakesThem) {
  const int64_t word = (int64_t{4000} << 16) | 5;
  WorldOptions options;
  options.account = "wash1";
  options.scenario = R"({"dev_accounts":true,"replies":[{"when":"CSEquipAppraisal","send":[)"
                     R"({"msg":"SCEquipAppraisalInfo","fields":{"operatorType":2,"equip_series":9001,"attr_list":[)" +
                     std::to_string(word) + "," + std::to_string(word) + R"(]}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  // The devserver hands a new role a better helmet, whose quick-wear popup would lie over the
  // panel until the role wears it by itself.
  ASSERT_TRUE(RunUntil([] {
    const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(kWashHelmetSlot) : nullptr;
    return worn && worn->item_id == kWashBetterHelmet;
  }));
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::KeyEquip); }));
  const int64_t helmet = EquipData::Instance->GetGridData(kWashHelmetSlot)->series;
  ASSERT_NE(EquipmentCtrl::Instance, nullptr);
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();

  PanelHostView host("WashPanelWorldHost", view, HostedPanel::Wash());
  host.Open();
  ASSERT_TRUE(RunUntil([&] { return host.IsLoadedIndex(host.GetShowIndex()); }));
  ASSERT_NE(view.wash_.wash_list, nullptr);
  Tap(view.wash_.wash_list->GetCell(kWashHelmetSlot)->GetView());
  ASSERT_TRUE(view.wash_.cur_wash_equip_data.has_value());
  Tap(view.WashWidget("btn_wash"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipAppraisal").empty(); }));
  const auto sent = Received("CSEquipAppraisal").back()["fields"];
  EXPECT_EQ(sent.value("item_index", -1), 1) << "the primary stone";
  EXPECT_EQ(sent.value("appr_index", -1), 1);
  EXPECT_EQ(sent.value("equip_series", int64_t{-1}), helmet);

  // The result waits in the model; the host delivers the panel's redraw.
  ASSERT_TRUE(RunUntil([] { return !EquipmentData::Instance->GetTempAppraisalAttrVal().empty(); }));
  host.Flush(0, "all");
  ASSERT_TRUE(RunUntil([&] {
    Node* accept = view.WashWidget("btn_change");
    return accept && accept->isVisible();
  }));
  EXPECT_TRUE(view.WashWidget("layout_alone_wash_attr_1")->isVisible());
  Tap(view.WashWidget("btn_change"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipAppraisalAttrReplace").empty(); }));
  const auto replace = Received("CSEquipAppraisalAttrReplace").back()["fields"];
  EXPECT_EQ(replace.value("opType", -1), 2);
  EXPECT_EQ(replace.value("equip_series", int64_t{-1}), helmet);
  EXPECT_TRUE(EquipmentData::Instance->GetTempAppraisalAttrVal().empty());
  EXPECT_TRUE(view.WashWidget("btn_wash")->isVisible());
  host.Close();
  host.Release();
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
