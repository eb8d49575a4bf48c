// The first recharge in the whole program against the devserver: the head bar's button and the
// icon "44" over the first scene, the window opened from each by a tap, a recharge played by the
// devserver's store, the claim sent and answered, the next day reached across midnight, and a
// dropped connection that empties the model until the reconnection brings the state back.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "game/charge_first/charge_first_ctrl.h"
#include "game/charge_first/charge_first_render.h"
#include "game/charge_first/charge_first_view.h"
#include "game/common/res_path.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class ChargeFirstWorld : public WorldFixture {
 protected:
  static ChargeFirstData& Data() { return ChargeFirstCtrl::Instance->GetData(); }
  static ChargeFirstView* Window() { return ChargeFirstCtrl::Instance ? ChargeFirstCtrl::Instance->GetView() : nullptr; }
  static MainuiHeadBar* Head() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetHeadbar() : nullptr;
  }
  static MainUiIcon* Icon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon(ChargeFirstCtrl::kIconRes) : nullptr; }
  static bool Visible(Node* n) {
    for (; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return true;
  }
  static bool Opened() {
    ChargeFirstView* w = Window();
    return w && w->IsOpen() && w->GetDayList() && w->GetDayList()->GetItemAt(1) && w->GetWidget("btn_get_reward");
  }
  static Node* Widget(const char* name) { return Window() ? Window()->GetWidget(name) : nullptr; }
  static Button* Claim() { return dynamic_cast<Button*>(Widget("btn_get_reward")); }
  static bool DayDot(int day) {
    auto* item = dynamic_cast<GearsItem*>(Window()->GetDayList()->GetItemAt(day));
    return item && item->GetRemindImg()->isVisible();
  }
  bool CloseWindow() {
    Window()->Close();
    return RunUntil([] { return !Window()->IsOpen(); });
  }
};

TEST_F(ChargeFirstWorld, ARechargeAndAClaimWalkedOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "charge_first1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return Head() && Visible(Head()->FirstCharge()) && Icon() && Visible(Icon()->GetTextureNode()); }));

  // The head bar's button opens the window on page 1, with the recharge buttons.
  Tap(Head()->FirstCharge());
  ASSERT_TRUE(RunUntil(&Opened));
  EXPECT_EQ(Window()->gearIndx, 1);
  EXPECT_TRUE(Visible(Widget("layout_recharge_btn")));
  EXPECT_FALSE(Visible(Claim()));
  Tap(Widget("btn_recharge_1"));
  ASSERT_TRUE(RunUntil([this] { return LogHas("ViewManager:Open view not registered: Vip"); }));
  EXPECT_TRUE(Window()->IsOpen());

  // The devserver's store takes 6 yuan.
  const int64_t gold = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD);
  // What the store cannot have taken is refused, and changes nothing (the gold below rises by
  // the 6 yuan alone).
  for (const char* bad : {"account=charge_first1&yuan=0", "account=charge_first1&yuan=100001", "account=charge_first1&yuan=6.5",
                          "account=charge_first1&yuan=x", "account=charge_first1", "account=nobody&yuan=6", "yuan=6"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Control(std::string("/dev/charge?") + bad).rfind("error", 0), 0u);
  }
  ASSERT_EQ(Control("/dev/charge?account=charge_first1&yuan=6"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetChargeFlags() == 1; }));
  ASSERT_TRUE(RunUntil([gold] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) == gold + 600; }));
  ASSERT_TRUE(RunUntil([] { return DayDot(1) && Visible(Claim()) && Claim()->isEnabled(); }));
  EXPECT_FALSE(Visible(Widget("layout_recharge_btn")));
  EXPECT_NE(Head()->EntryEffect("firstChargeEffect"), nullptr);
  EXPECT_NE(Head()->EntryEffect("firstChargeCircle"), nullptr);
  ASSERT_TRUE(RunUntil([] { return Icon()->IsShowIconEffect() && Icon()->GetIconEffect2(); }));
  EXPECT_EQ(Icon()->IsShowIconEffect()->GetAnimName(), ResPath::GetEffectUiAnimPath(73).name);
  EXPECT_EQ(Icon()->GetIconEffect2()->GetAnimName(), ResPath::GetEffectUiAnimPath(36).name);

  // The claim, tapped: the request, then the answer's record.
  Tap(Claim());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetFirstChargeGiftReq").empty(); }));
  EXPECT_EQ(Received("CSGetFirstChargeGiftReq").back()["fields"]["nIndex"], 1);
  ASSERT_TRUE(RunUntil([] { return Claim()->getNormalTexturePath() == ResPath::GetFButtonImg("btn_ylq"); }));
  EXPECT_FALSE(DayDot(1));
  EXPECT_EQ(Data().GetFirstChargeStatus(1), ChargeFirstData::kDayClaimed);

  // The HUD icon opens the same window.
  ASSERT_TRUE(CloseWindow());
  ASSERT_TRUE(RunUntil([] { return Visible(Icon()->GetTextureNode()); }));
  Tap(Icon()->GetTextureNode());
  ASSERT_TRUE(RunUntil(&Opened));

  // Across midnight of the server's day, day 2 becomes claimable.
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  const int64_t next_day = static_cast<int64_t>(TimeService::Instance->ServerDayStart(static_cast<double>(now))) + 86400 + 60;
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(next_day - now)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetFirstChargeStatus(2) == ChargeFirstData::kDayClaimable; }));
  ASSERT_TRUE(RunUntil([] { return DayDot(2); }));

  // A dropped connection empties the model; the reconnection brings the recharged state back.
  ASSERT_EQ(Control("/dev/drop?account=charge_first1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_TRUE(LogHas("[ModulesController] reset ChargeFirstCtrl"));
  EXPECT_EQ(Data().GetChargeFlags(), 0);
  EXPECT_TRUE(Data().GetFirstChargeIconOpen());
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([] { return Data().GetChargeFlags() == 1 && Data().GetFirstChargeStatus(1) == ChargeFirstData::kDayClaimed; }));
  EXPECT_FALSE(LogHas("Attemp to create a singleton twice"));
}

}  // namespace
