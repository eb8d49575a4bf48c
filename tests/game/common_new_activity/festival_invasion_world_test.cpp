// The festival snowflake and instance pages on the devserver with the festival_invasions
// scenario: host view 9 opens from its HUD icon, a tap on its snowflake tab shows the bar at
// 62.5 % for 450 handed in, a tap on the hand-in sends it and the scripted answer raises the
// total; host view 21 opens from its HUD icon, a tap on its instance tab shows the cost met, and
// a tap on enter closes the window and sends the entry.
#include <gtest/gtest.h>

#include <string>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_instance_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "festival_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string InstanceShown(const Node* n) {
  std::string s;
  if (auto* rich = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

class FestivalInvasionWorld : public FestivalWorld {};

TEST_F(FestivalInvasionWorld, SnowflakesAndTheInstanceEntryFromTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "finvade1", .scenario = test_paths::DevserverScenario("festival_invasions")}))
      << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  // Host view 9: the snowflakes at tab 6 (server type 6), 450 handed in of 100/300/600/1000.
  const char* v9 = ViewName::CommonNewActivityView9;
  CommonNewActivityView* window = OpenFromHud(v9);
  ASSERT_NE(window, nullptr) << failure();
  auto* snow = ShowTab<CommonXuehua>(*window, v9, 6);
  ASSERT_NE(snow, nullptr);
  ASSERT_TRUE(RunUntil([&] { return snow->GetRecord()->config && snow->GetBar(); }));
  EXPECT_FLOAT_EQ(snow->GetBar()->getPercent(), 62.5f);
  EXPECT_NE(InstanceShown(snow->GetNodeList().at("rich_xuehua_params").get()).find("450"), std::string::npos);
  Tap(snow->GetNodeList().at("btn_xuehua").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqChristmas", 6, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return snow->GetRecord()->nXuehuaCount == 500; })) << "the server's new total";
  EXPECT_TRUE(window->IsOpen());
  ViewManager::Instance->Close(v9);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 21: the instance at tab 3 (server type 3), 15 of the 15 an entry costs.
  const char* v21 = ViewName::CommonNewActivityView21;
  window = OpenFromHud(v21);
  ASSERT_NE(window, nullptr) << failure();
  auto* entry = ShowTab<ColdnessRender>(*window, v21, 3);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(RunUntil([&] {
    return InstanceShown(entry->GetNodeList().at("rice_cn_val").get()).find("15/15") != std::string::npos;
  }));
  Tap(entry->GetNodeList().at("btn_cn_infb").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSSlmbActReq", 3, 0, 0); }));
  EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); })) << "the cost met: the window makes way";
}

}  // namespace
