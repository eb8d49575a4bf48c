// The workshop against the devserver on the world fixture: the model exists once in the world
// and belongs to the refinement controller; a level raised by the devserver fires EQUIP_COMPOSE
// once; wearing a bracelet runs the worn-change reaction without loading any window; entering
// the world (and again a reconnection) asks for the growth lines' state, whose answer reaches
// the model; the workshop window opens for a role of circle 10 as the task tracker opens it,
// follows a coin change and closes on a background touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/login/login_controller.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "recording_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using EquipmentWorld = WorldFixture;

constexpr int kBracelet = 11015;

TEST_F(EquipmentWorld, TheModelLevelChangesAndWornChanges) {
  WorldOptions options;
  options.account = "equip1";
  // Only the test's own worn change reaches the workshop: no helmet is handed, and the waits
  // for the devserver hold the clocks, so the quick-equip popup (a second after a new level or
  // piece) neither opens nor wears anything meanwhile.
  options.scenario = R"({"better_piece":false})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(EquipSysCtrl::Instance, nullptr);
  ASSERT_NE(EquipmentData::Instance, nullptr);
  EXPECT_EQ(EquipSysCtrl::Instance->GetEquipmentData(), EquipmentData::Instance);
  ASSERT_NE(EquipmentCtrl::Instance, nullptr);

  // The level from the devserver's attribute change fires EQUIP_COMPOSE from the workshop's
  // controller and from the refinement controller: the listeners hear it twice.
  int compose = 0;
  ScopedEvent on_compose{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++compose; })};
  const int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) + 3;
  const std::string key = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=equip1&attrs=" +
                    HttpClient::UrlEncode("{\"" + key + "\":" + std::to_string(level) + "}")),
            "ok 1");
  ASSERT_TRUE(Await([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level; }));
  Step();
  EXPECT_EQ(compose, 2);

  // A bracelet goes on: the worn change reaches the workshop's three tab-less indexes, and no
  // window is loaded for it.
  std::vector<FlushEntry> log;
  RecordingView workshop(ViewName::Equipment, log);
  const std::vector<std::string> open_before = ViewManager::Instance->GetOpenViewList();
  EXPECT_EQ(Control("/dev/give?account=equip1&item=" + std::to_string(kBracelet)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(Await([&] { return items.GetOneItem(kBracelet) != nullptr; }));
  const int64_t series = items.GetOneItem(kBracelet)->series;
  log.clear();
  EXPECT_EQ(Control("/dev/wear?account=equip1&slot=" + std::to_string(EquipIndex::Bracelet) +
                    "&series=" + std::to_string(series)),
            "ok 1");
  EquipData& worn = BagCtrl::Instance->equip_data();
  ASSERT_TRUE(Await([&] { return worn.GetGridData(EquipIndex::Bracelet) != nullptr; }));
  EXPECT_EQ(worn.GetGridData(EquipIndex::Bracelet)->series, series);
  const std::vector<FlushEntry> worn_flushes = {{ViewName::Equipment, TabIndex::equipment_compose, "all"},
                                                {ViewName::Equipment, TabIndex::equipment_appraisal, "equipment_change"},
                                                {ViewName::Equipment, TabIndex::equipment_washstone, "all"}};
  // The bag's own flushes of the same wear may come around them; the worn change's three stand
  // together, and only it flushes the appraisal index.
  auto at = std::find(log.begin(), log.end(), worn_flushes[1]);
  ASSERT_NE(at, log.end());
  ASSERT_TRUE(at != log.begin() && at + 1 != log.end());
  EXPECT_EQ(std::vector<FlushEntry>(at - 1, at + 2), worn_flushes);
  EXPECT_EQ(std::count(log.begin(), log.end(), worn_flushes[1]), 1);
  EXPECT_EQ(ViewManager::Instance->GetOpenViewList(), open_before);
  EXPECT_FALSE(workshop.open);
}

TEST_F(EquipmentWorld, EnteringTheWorldAsksForTheLinesStateAndTheAnswerFillsTheModel) {
  WorldOptions options;
  options.account = "equip2";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSEquipStrengthenInfoReq").empty(); }));
  ASSERT_NE(EquipmentData::Instance, nullptr);
  ASSERT_TRUE(PassWelcome()) << failure();
  EXPECT_EQ(Received("CSEquipStrengthenInfoReq").size(), 1u);
  EXPECT_TRUE(EquipmentData::Instance->GetStrengthList().empty()) << "a new role has no strengthened slot";

  // The answer reaches the model: a level the client holds alone is replaced by the server's
  // state, which the reconnection asks for again.
  EquipmentData::Instance->SetStrengthList({{STRENGTH_INDEX::Weapon, {STRENGTH_INDEX::Weapon, 0, 4}}});
  EXPECT_EQ(Control("/dev/drop?account=equip2"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([this] { return Received("CSEquipStrengthenInfoReq").size() == 2; }));
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetStrengthList().empty(); }));
  EXPECT_EQ(app().ExitStatus(), 0);
}

std::string AttrControl(const std::string& account, const std::vector<std::pair<OBJ_ATTR, int64_t>>& attrs) {
  std::string json = "{";
  for (const auto& [key, value] : attrs)
    json += (json.size() > 1 ? "," : "") + std::string("\"") + std::to_string(static_cast<int>(key)) + "\":" +
            std::to_string(value);
  return "/dev/attr?account=" + account + "&attrs=" + HttpClient::UrlEncode(json + "}");
}

TEST_F(EquipmentWorld, TheWorkshopOpensForCircleTenLevel150FollowsTheCoinsAndClosesOnABackgroundTouch) {
  WorldOptions options;
  options.account = "equip3";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSEquipStrengthenInfoReq").empty(); }));
  ViewManager& views = *ViewManager::Instance;
  EXPECT_FALSE(views.CanShowUi(ViewName::Equipment, TabIndex::equipment_qianghua).allowed) << "a new role";

  EXPECT_EQ(Control(AttrControl("equip3", {{OBJ_ATTR::ACTOR_CIRCLE, 10}, {OBJ_ATTR::CREATURE_LEVEL, 150},
                                           {OBJ_ATTR::ACTOR_BIND_COIN, 5000}})),
            "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == 10; }));
  ASSERT_TRUE(views.CanShowUi(ViewName::Equipment, TabIndex::equipment_qianghua).allowed);

  // As the strengthen task opens it.
  ASSERT_TRUE(views.Open(ViewName::Equipment, TabIndex::equipment_qianghua));
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.GetTabDelivery(TabIndex::equipment_qianghua) != nullptr; }));
  EXPECT_TRUE(view.IsOpen());
  EXPECT_TRUE(view.IsModal());
  ASSERT_NE(view.GetTabbar(), nullptr);
  EXPECT_EQ(view.GetTabbar()->GetRadioButton().GetCount(), 6);
  EXPECT_NE(view.GetTabbar()->GetToggleByIndex(TabIndex::equipment_yuling).first, nullptr) << "the imbue tab";
  EXPECT_EQ(view.GetTabbar()->GetCurSelectIndex(), TabIndex::equipment_qianghua);
  ASSERT_NE(view.titleImg.as<ImageView>(), nullptr);
  EXPECT_EQ(view.titleImg.as<ImageView>()->getTexturePath(), "res/xui/title/qianghua_title.png");

  // A coin change from the server reaches the strengthen tab.
  const int deliveries = view.GetTabDelivery(TabIndex::equipment_qianghua)->count;
  EXPECT_EQ(Control(AttrControl("equip3", {{OBJ_ATTR::ACTOR_BIND_COIN, 7000}})), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return view.GetTabDelivery(TabIndex::equipment_qianghua)->count > deliveries; }));

  // A touch on the backdrop, outside the frame, closes it. Level 150 queued the function-opening
  // tips: each comes up in front when the one before is confirmed (after its countdown here), and
  // a confirmed one starts its function's guide, whose layer takes every touch but its target's.
  // The touch goes in while no tip is up, a guide that is up skipped as its skip button does.
  FuncOpenPreviewViewTip* tip = FuncOpenPreviewCtrl::Instance->GetTipView();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !tip->IsOpen(); }));
  if (GuideCtrl::Instance->IsFuncGuideing()) GuideCtrl::Instance->EndGuide();
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, Vec2(2, 2));
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, Vec2(2, 2));
  ASSERT_TRUE(RunUntil([&] { return !view.IsOpen(); }));
  EXPECT_EQ(app().ExitStatus(), 0);
}

TEST_F(EquipmentWorld, TheLoginStateGivesTheAchievementsTheLowestStrengthenLevelWithoutAWindow) {
  // The state as the server keeps it: the decoration's level 1 does not count, the lowest of the
  // others is 3.
  const std::string list =
      R"([{"slot":0,"strengthen_level":5,"strengthen_exp":0},{"slot":4,"strengthen_level":1,"strengthen_exp":0},)"
      R"({"slot":7,"strengthen_level":3,"strengthen_exp":0}])";
  const std::string send = R"("send":[{"msg":"SCEquipSlotStrengthenInfo","fields":{"strengthen_list":)" + list + "}}]";
  WorldOptions options;
  options.account = "equip4";
  options.scenario = R"({"dev_accounts":true,"replies":[{"when":"CSEquipStrengthenInfoReq",)" + send + "}]}";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_NE(EquipmentData::Instance, nullptr);
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetStrengthList().size() == 3; }));
  EXPECT_EQ(EquipmentData::Instance->GetEquipStrengthLevel(), 3);
  EXPECT_EQ(EquipmentData::Instance->GetAllStrengthLevel(), 9);
  EXPECT_FALSE(EquipmentCtrl::Instance->GetView()->GetRootNode()) << "no window was built for it";

  // The strengthen tab's state request (type 0) is answered with the state the server keeps,
  // which for this role holds nothing.
  EquipmentCtrl::SendEquipStrengthen(0, 0, 0);
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetStrengthList().empty(); }));
  EXPECT_EQ(Received("CSEquipStrengthen").size(), 1u);
}

}  // namespace
