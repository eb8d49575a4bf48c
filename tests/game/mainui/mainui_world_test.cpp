// The HUD in the whole program against the devserver: built during the login road, open over
// the first scene, under the windows opened over it, fed by the devserver's attributes and
// messages.
#include <gtest/gtest.h>

#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "mainui_host.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class MainuiWorld : public WorldFixture {
 protected:
  // Recording parts, so the test sees what the HUD hands them.
  MainuiWorld() { UseRecordingParts(log); }
  ~MainuiWorld() override { MainuiView::PartFactories() = MainuiPartFactories::Default(); }
  std::string Attr(OBJ_ATTR key, int64_t value) {
    const std::string json = "{\"" + std::to_string(static_cast<int>(key)) + "\":" + std::to_string(value) + "}";
    return Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode(json));
  }
  HudLog log;
};

TEST_F(MainuiWorld, TheHudOverTheFirstSceneFollowsTheDevserver) {
  // The role's entry is followed by a treasure map's use count of the scenario's making.
  const char* scenario = R"({"dev_accounts":true,"replies":[{"when":"CSLoginRoleReq","after":true,
      "send":[{"msg":"SCUseTreasureMap","fields":{"info":[],"useCount":3}}]}]})";
  ASSERT_TRUE(Boot({.account = "hud1", .scenario = scenario})) << failure();
  MainuiView& view = *MainuiCtrl::Instance->GetView();
  // Built, hidden, while the login screens show.
  ASSERT_TRUE(RunUntil([&] { return view.IsBuilt(); }));
  EXPECT_EQ(Scene::Instance->GetSceneId(), 0);
  EXPECT_FALSE(view.IsOpen());
  EXPECT_FALSE(view.GetRealRootNode()->isVisible());
  ASSERT_TRUE(RunUntil([&] { return InWorld(); }, 60)) << "the road did not reach the world";
  EXPECT_TRUE(view.IsOpen());
  EXPECT_TRUE(view.GetRealRootNode()->isVisible());
  std::vector<std::string> inits;
  for (const auto& c : log.calls)
    if (c.find(".Init") != std::string::npos) inits.push_back(c);
  EXPECT_EQ(inits, (std::vector<std::string>{"skill.Init", "icon.Init", "head.Init", "small.Init", "chat.Init",
                                             "task.Init", "near.Init"}));

  // The devserver's attributes reached the parts.
  ASSERT_TRUE(RunUntil([&] { return log.Count("head.SetMainRoleHp(100,100)") > 0; })) << "HP from the devserver";
  EXPECT_GT(log.Count("head.SetMainRoleLevel(1)"), 0u);
  ASSERT_TRUE(RunUntil([] { return MainuiCtrl::Instance->GetData()->GetMibaoUseCount() == 3; }));

  // A window opened over the HUD lies above it.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Help));
  Advance(0.2);
  auto* help = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Help));
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->GetRealRootNode(), nullptr);
  EXPECT_GT(help->GetLocalZOrder(), view.GetLocalZOrder());
  EXPECT_TRUE(view.IsOpen());
  ViewManager::Instance->Close(ViewName::Help);

  // The first click of the day: the devserver's mask with bit 3 set comes back.
  MainuiCtrl::Instance->GetData()->daily_data = 0xF0;  // bits the server never set
  MainuiCtrl::Instance->OnCSDailyPrayerReq(3);
  ASSERT_TRUE(RunUntil([] { return MainuiCtrl::Instance->GetData()->GetDailyData() == 8; }));
  auto sent = Received("CSDailyRecordReq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["fields"]["index"], 3);

  // HP below the crisis share starts the red pulse; HP back above stops it.
  EXPECT_FALSE(view.IsShowCrisis());
  EXPECT_EQ(Attr(OBJ_ATTR::CREATURE_HP, 20), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return view.IsShowCrisis(); }));
  EXPECT_EQ(Attr(OBJ_ATTR::CREATURE_HP, 90), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !view.IsShowCrisis(); }));
}

}  // namespace
