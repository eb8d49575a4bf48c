// The open-server carnival's extras in the whole program against the devserver: a claimable
// first kill in the devserver's op-2 state lights view 32's HUD icon; a State closing view 32
// keeps the icon while rewards are left; once the answers show every gift gear bought and every
// first kill taken, the icon still shows, because the login-reward model has not counted its
// rewards (it keeps `is_receive_all` false until then, and the carnival counts as open).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

MainUiIcon* CarnivalIcon(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class OtCarnivalWorld : public WorldFixture {
 protected:
  CommonOTActivityData& Data() { return *CommonOTActivityCtrl::Instance->data; }
  bool IconShown() {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return RunUntil([&] { return CarnivalIcon(ViewName::CommonNewActivityView32) != nullptr; });
  }
};

TEST_F(OtCarnivalWorld, TheCarnivalsIconStaysWhileItsRewardsAreLeft) {
  using Gift = CommonOTActivityData::CelGiftType;
  WorldOptions o;
  o.account = "ot_carnival";
  // Every boss killed, the first reward taken; each gift's first gear bought (the shipped gifts
  // have two, three and four gears).
  o.scenario = R"({"operation": {"views": {"CommonNewActivityView32": {"open_day": 1, "gear": 1}},
      "carnival": {"gifts": [1, 1, 1], "kills": [[1, 1], [1, 0], [1, 0], [1, 0], [1, 0]]}}})";
  ASSERT_TRUE(EnterWorld(o)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([&] { return Data().GetCelGiftData(Gift::BossFirstKillInfo) != nullptr; })) << "the op-2 state";
  ASSERT_TRUE(IconShown());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BossFirstKill), 1);
  ASSERT_TRUE(RunUntil([&] { return CarnivalIcon(ViewName::CommonNewActivityView32)->IsShowIconEffect(); })) << "the icon's dot";

  // The server closes the carnival: rewards are left, so it stays.
  const std::string closed = R"({"nState": 0, "nEndTime": 0})";
  EXPECT_EQ(Control("/dev/send?account=ot_carnival&msg=SCOTCommonNewActivityView32_State&fields=" +
                    HttpClient::UrlEncode(closed)),
            "ok 1");
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(IconShown()) << "closed by the server, rewards left";

  // Every gear bought and every first kill taken, by the devserver's answers.
  for (int gift = 1; gift <= 3; ++gift)
    for (int gear = 2; gear <= gift + 1; ++gear) CommonOTActivityCtrl::Instance->OSCelGiftHandleReq(Gift::BuyCelGift, gift);
  for (int boss = 2; boss <= 5; ++boss) CommonOTActivityCtrl::Instance->OSCelGiftHandleReq(Gift::BossFirstKillInfo, boss);
  ASSERT_TRUE(RunUntil([&] {
    return Data().IsCelGiftAllClear(Gift::BuyCelGift) && Data().IsCelGiftAllClear(Gift::BossFirstKillInfo);
  })) << "the answers";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BossFirstKill), 0);
  EXPECT_TRUE(IconShown()) << "the login-reward model has not counted: the carnival counts as open";
}

}  // namespace
