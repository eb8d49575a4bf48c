// The appraisal panel and the wash guard against the devserver on the world fixture. No window of
// the client shows the panel, so the test hosts it in a window of its own that loads the panel's
// layout: the appraise request reaches the devserver, whose scripted answer is confirmed with
// OK, which takes the new line; a result the devserver pushes makes the workshop window's next
// tab show ask for the decision.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/equip_data.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/appraisal_render.h"
#include "game/equipment/equipment_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "panel_host_view.h"

namespace {

using AppraisalWorld = WorldFixture;

constexpr int kHelmetSlot = 2;  // what a new role wears

TEST_F(AppraisalWorld, AppraisingConfirmingAndTheGuardOnTheNextTabShow) {
  const int64_t word = (int64_t{30} << 16) | 5;
  WorldOptions options;
  options.account = "appraise1";
  options.scenario = R"({"dev_accounts":true,"replies":[{"when":"CSEquipAppraisal","send":[)"
                     R"({"msg":"SCEquipAppraisalInfo","fields":{"operatorType":1,"equip_series":9001,"attr_list":[)" +
                     std::to_string(word) + R"(]}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return EquipData::Instance && EquipData::Instance->GetGridData(kHelmetSlot) != nullptr; }));
  ASSERT_NE(EquipmentCtrl::Instance, nullptr);
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();

  PanelHostView host("AppraisalPanelWorldHost", view, HostedPanel::Appraisal());
  host.Open();
  ASSERT_TRUE(RunUntil([&] { return host.IsLoadedIndex(host.GetShowIndex()); }));
  const EquipmentView::AppraisalPanel& panel = view.appraisal_;
  view.SelectAppraisalCellCallBack(panel.appraisal_equip_list.at(kHelmetSlot).get());
  view.OnClickAppraisalSelectItem();
  ASSERT_NE(panel.appra_consume_item_list, nullptr);
  panel.appra_consume_item_list->SelectIndex(1);
  view.OnClickAppraisalItemViewSelectBtn();
  Tap(view.AppraisalWidget("btn_appraisal"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipAppraisal").empty(); }));
  const auto sent = Received("CSEquipAppraisal").back()["fields"];
  EXPECT_EQ(sent.value("item_index", -1), 1);
  EXPECT_EQ(sent.value("equip_series", int64_t{-1}), EquipData::Instance->GetGridData(kHelmetSlot)->series);

  // The scripted result fills the pending state; the host delivers the panel's confirmation.
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetTempAppraisalEquipSeries() == 9001; }));
  host.Flush(0, "TwoAppraisalSuccess");
  Alert* alert = EquipmentCtrl::Instance->GetAppraisalEquipAffirmAlert();
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok") != nullptr; }));
  Tap(alert->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipAppraisalAttrReplace").empty(); }));
  EXPECT_EQ(Received("CSEquipAppraisalAttrReplace").back()["fields"].value("opType", -1), 2);
  EXPECT_EQ(Received("CSEquipAppraisalAttrReplace").back()["fields"].value("equip_series", int64_t{-1}), 9001);
  host.Close();
  host.Release();

  // A pushed result: the next tab show of the workshop window asks.
  EquipmentData::Instance->SetTempAppraisalAttrVal({});
  const std::string pushed = R"({"operatorType":2,"equip_series":9002,"attr_list":[0,)" + std::to_string(word) + "]}";
  EXPECT_EQ(Control("/dev/send?account=appraise1&msg=SCEquipAppraisalInfo&fields=" + HttpClient::UrlEncode(pushed)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetTempAppraisalEquipSeries() == 9002; }));
  // A role that may open the workshop.
  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":85}";
  EXPECT_EQ(Control("/dev/attr?account=appraise1&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 85; }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_yuling));
  ASSERT_TRUE(RunUntil([&] { return view.GetAddAlert() && view.GetAddAlert()->IsOpen(); }));
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
