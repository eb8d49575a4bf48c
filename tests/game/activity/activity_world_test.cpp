// The HUD's daily activity icon in the whole program against the devserver, on the shipped
// schedule: the devserver's clock set to 11:28 of the server's day shows the escort's image with a
// red countdown to 11:30; from 11:30 the green countdown to 12:00; after 12:00 the icon is reset
// and the HUD hides it. The activity-opened notice and the console's "open" open the tips popup.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/activity/acitivity_tips_view.h"
#include "game/activity/activity_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class ActivityWorld : public WorldFixture {
 protected:
  static MainUiIcon* Daily() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetDailyActivityIcon() : nullptr; }
  static std::string Text() { return Daily() ? Daily()->GetTimeTxt() : std::string(); }
  static Color3B Colour() {
    const Color4B c = Daily()->GetTimeStr()->getTextColor();
    return Color3B{c.r, c.g, c.b};
  }
  static bool Shows(const char* pattern) { return std::regex_match(Text(), std::regex(pattern)); }
  static int64_t SecondsOfDay() {
    return TimeService::Instance->ServerSecondsOfDay(TimeCtrl::GetServerTime());
  }
  // Seconds of the client's clock, a frame each, until `done` holds; false after `limit` of them.
  bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
};

TEST_F(ActivityWorld, TheDailyActivityIconFollowsTheDay) {
  // The devserver's time message only when asked for, so the client's clock runs on its frames.
  ASSERT_TRUE(EnterWorld({.account = "activity_world", .scenario = R"({"dev_accounts":true,"clock":{"every_s":100000}})", .gallery = ""}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_NE(Daily(), nullptr);
  ASSERT_TRUE(SetServerClock(11 * 3600 + 28 * 60));

  // The next recount (within 15 s) finds the escort two minutes ahead.
  ASSERT_TRUE(StepUntil([] { return ActivityCtrl::Instance->IsShowActivityIcon(); }, 16)) << Text();
  Step();
  EXPECT_EQ(Daily()->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_53"));
  EXPECT_TRUE(Shows("0[12]:[0-5][0-9]后开启")) << Text();
  EXPECT_EQ(Colour(), (Color3B{255, 48, 44}));
  EXPECT_TRUE(Daily()->IsVisible()) << "the HUD has re-laid its icons";

  // From 11:30 and the next recount: the green countdown to 12:00.
  ASSERT_TRUE(StepUntil([] { return SecondsOfDay() >= 11 * 3600 + 30 * 60; }, 200));
  ASSERT_TRUE(StepUntil([] { return Shows("(29|30):[0-5][0-9]后结束"); }, 20)) << Text();
  EXPECT_EQ(Colour(), (Color3B{28, 242, 28}));
  EXPECT_TRUE(Daily()->IsVisible());

  // After 12:00 the text empties and the icon is reset: the HUD hides it.
  ASSERT_TRUE(SetServerClock(11 * 3600 + 59 * 60 + 50));
  ASSERT_TRUE(StepUntil([] { return SecondsOfDay() > 12 * 3600; }, 30));
  ASSERT_TRUE(StepUntil([] { return !ActivityCtrl::Instance->IsShowActivityIcon(); }, 20)) << Text();
  Step();
  EXPECT_EQ(Daily()->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_43"));
  EXPECT_FALSE(Daily()->IsVisible());
  ASSERT_TRUE(StepUntil([] { return Text().empty(); }, 3)) << Text();

  // The server's activity-opened notice, and the console's "open", open the tips popup.
  ASSERT_TRUE(SendMsg("SCActivityCallBack", {{"nIsOpenId", 4}}));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::AcitivityTipsView); }));
  EXPECT_EQ(ActivityCtrl::Instance->GetTipsView()->GetData(), 4);
  ViewManager::Instance->Close(ViewName::AcitivityTipsView);
  Step();
  ASSERT_NE(ClientCmdCtrl::Instance, nullptr);
  ClientCmdCtrl::Instance->Cmd("open");
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::AcitivityTipsView); }));
  EXPECT_EQ(ActivityCtrl::Instance->GetTipsView()->GetData(), 17);
}

}  // namespace
