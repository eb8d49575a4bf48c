// The cart escort in the whole program against the devserver: the HUD's escort icon opens the
// window on the devserver's three escorts; a normal refresh raises the cart to quality 2; a start
// outside the double-reward windows asks first, then goes to the devserver, whose handle puts
// the main role into escort mode and closes the window; the end of the run that /dev/send
// reports shows the experience, and its continue goes back to the devserver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/common/alert.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"
#include "support/world/world_fixture.h"

namespace {

class EscortWorld : public WorldFixture {
 protected:
  static EscortCtrl& Ctrl() { return *EscortCtrl::Instance; }
  static void Click(Node* n) { dynamic_cast<Widget*>(n)->performClick(); }
  static bool Ready(Alert* a) { return a && a->IsOpen() && a->GetWidget("btn_alert_ok") != nullptr; }
};

TEST_F(EscortWorld, ARunFromTheHudIconToItsEnd) {
  ASSERT_TRUE(EnterWorld({.account = "escort_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(SetServerClock(10 * 3600));
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->escort_remain_count == 3; }));

  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_NE(bar, nullptr);
  MainUiIcon* icon = bar->GetTop2IconByViewName(ViewName::Escort);
  ASSERT_NE(icon, nullptr);
  bar->OnClickIcon(icon);
  EscortView* view = Ctrl().GetView();
  ASSERT_TRUE(RunUntil([view] { return view->IsOpen() && view->GetSelectIndex() == 1; }));

  Click(view->GetWidget("btn_refresh"));
  ASSERT_TRUE(RunUntil([view] { return view->GetSelectIndex() == 2; }));
  EXPECT_EQ(Ctrl().data->refre_data_t.quality, 2);
  EXPECT_TRUE(view->GetWidget("img_cart_select_2")->isVisible());

  Click(view->GetWidget("btn_start_escort"));
  ASSERT_TRUE(RunUntil([] { return Ready(Ctrl().data->view_pop_alert.get()); }));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSStartEscort").empty());
  Click(Ctrl().data->view_pop_alert->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSStartEscort").empty(); }));
  EXPECT_EQ(Received("CSStartEscort").back()["fields"]["index"], 2);
  ASSERT_TRUE(RunUntil([view] {
    MainRole* role = SceneCtrlEntry::Instance->GetMainRole();
    return role && role->IsEscort() && !view->IsOpen();
  }));
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->escort_remain_count == 2; }));

  ASSERT_TRUE(SendMsg("SCEscortTodayRemainCount",
                      {{"remain_count", 2}, {"escortIdx", 1}, {"award_index", 2}, {"multiple", 2}}));
  ASSERT_TRUE(RunUntil([] { return Ready(Ctrl().GetEndAlert()); }));
  const std::string exp = std::to_string(2 * 3500);
  EXPECT_NE(Ctrl().GetEndAlert()->GetLableString().find(exp), std::string::npos);
  EXPECT_FALSE(SceneCtrlEntry::Instance->GetMainRole()->IsEscort());
  Click(Ctrl().GetEndAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSEscortReq").empty() &&
                                       Received("CSEscortReq").back()["fields"]["request_type"] == 4; }));
  EXPECT_EQ(Received("CSEscortReq").back()["fields"]["param"], 0);
}

}  // namespace
