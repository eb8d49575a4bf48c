// The login award, hunt milestone, online reward, red-packet and dice board pages in the whole
// program against the devserver, each host view opened from its HUD icon and each tab chosen on
// its strip: view 28's login claim and its claimed label, view 29's milestone claim, view 30's
// online rows turning claimable as the clock passes their thresholds, view 29's red-packet draw
// (the answer spins the arrow, another tab's Info during the spin starts nothing, one collect)
// and view 29's dice roll (the face, the walk, the arrival, the die count falling by one; with
// the skip switch the unchanged answer to the arrival asks nothing more).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_login_awards_view.h"
#include "game/common_ot_activity/ot_online_view.h"
#include "game/common_ot_activity/ot_treasure_gift_view.h"
#include "game/common_ot_activity/rich_lucky_man_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "ot_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class OtLoginOnlineWorld : public OtWorld {};

TEST_F(OtLoginOnlineWorld, LoginAndMilestoneClaims) {
  ASSERT_TRUE(Enter("ot_login"));
  CommonOTActivityView* v28 = OpenFromIcon(ViewName::CommonNewActivityView28);
  ASSERT_TRUE(v28);
  auto* login = ShowTab<LoginAwardsView>(v28, 1);
  ASSERT_TRUE(login);
  ASSERT_TRUE(RunUntil([&] { return login->GetLowerList()->GetCount() > 0; }));
  ASSERT_TRUE(OtPageWidget(login, "btn_login_getAward")->isVisible());
  Tap(OtPageWidget(login, "btn_login_getAward"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView28", 1, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(login, "txt_ylq")->isVisible(); }));
  EXPECT_FALSE(OtPageWidget(login, "btn_login_getAward")->isVisible());
  v28->Close();

  // View 29's milestones: 35 hunts against 10 (claimable), 50 and 100.
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* hunt = ShowTab<TreasureGiftView>(v29, 9);
  ASSERT_TRUE(hunt);
  ASSERT_TRUE(RunUntil([&] { return hunt->GetList()->GetItemAt(1) != nullptr; }));
  Tap(OtPageWidget(hunt->GetList()->GetItemAt(1), "btn_get"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView29", 9, {1, 1}));
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(hunt->GetList()->GetItemAt(1), "img_ylq")->isVisible(); }));
}

TEST_F(OtLoginOnlineWorld, OnlineRowsTurnClaimableAsTimePasses) {
  ASSERT_TRUE(Enter("ot_online"));
  CommonOTActivityView* v30 = OpenFromIcon(ViewName::CommonNewActivityView30);
  ASSERT_TRUE(v30);
  auto* page = ShowTab<OtOnlineView>(v30, 1);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetList()->GetItemAt(1) != nullptr; }));
  // 1700 s online at arrival: the 1800 s row runs, then turns claimable.
  EXPECT_TRUE(OtPageWidget(page->GetList()->GetItemAt(1), "lbl_time")->isVisible());
  Step(60);
  EXPECT_FALSE(OtPageWidget(page->GetList()->GetItemAt(1), "btn_reward")->isVisible());
  Step(41);
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(page->GetList()->GetItemAt(1), "btn_reward")->isVisible(); }));
  Tap(OtPageWidget(page->GetList()->GetItemAt(1), "btn_reward"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView30", 1, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(page->GetList()->GetItemAt(1), "img_finish")->isVisible(); }));
}

TEST_F(OtLoginOnlineWorld, TheRedPacketSpinsToTheAnswerAndCollectsOnce) {
  ASSERT_TRUE(Enter("ot_packet"));
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* page = ShowTab<OTOnlineRedPacketView>(v29, 10);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<Button*>(OtPageWidget(page, "btn_draw"))->isEnabled(); }));
  Tap(OtPageWidget(page, "btn_draw"));
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Asked("CSReqCommonNewActivityView29", 10).back(), std::make_pair(1, 0));
  ASSERT_TRUE(Await([&] { return page->IsSpinning(); }));
  // Another tab's record during the spin: the whole window redraws, nothing restarts.
  nlohmann::json login = nlohmann::json::object();
  login["1"] = {{"kind", 1}, {"fields", {{"ary", {0}}, {"nowValue", 0}, {"configIndex", 1}}}};
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView29_Info", {{"nType", 1}, {"tData", login}, {"nOpenDay", 1}, {"nGear", 1}}));
  ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 30));
  Step(1);
  int collects = 0;
  for (const auto& a : Asked("CSReqCommonNewActivityView29", 10))
    if (a.first == 2) ++collects;
  EXPECT_EQ(collects, 1);
  ASSERT_TRUE(RunUntil([&] { return !dynamic_cast<Button*>(OtPageWidget(page, "btn_draw"))->isEnabled(); }))
      << "the collect's answer starts the cooldown";
}

TEST_F(OtLoginOnlineWorld, TheDiceBoardRollsWalksAndArrives) {
  ASSERT_TRUE(Enter("ot_dice"));
  ASSERT_EQ(Control("/dev/give?account=ot_dice&item=399&num=2"), "ok 1");
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* page = ShowTab<RichLuckyManRender>(v29, 16);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetHasNum() == 2; }));
  ASSERT_TRUE(Sync());
  Tap(OtPageWidget(page, "btn_move_go1"));
  EXPECT_TRUE(page->IsCycling());
  ASSERT_TRUE(RunUntil([&] { return page->IsRequestOut(); }));
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Asked("CSReqCommonNewActivityView29", 16).back(), std::make_pair(1, 0));
  ASSERT_TRUE(Await([&] { return !page->IsCycling(); }));
  EXPECT_TRUE(page->IsWalking());
  const int face = page->GetFace();
  EXPECT_GE(face, 1);
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView29", 16, {3, 0}));
  EXPECT_FALSE(page->IsWalking());
  ASSERT_TRUE(RunUntil([&] { return page->GetHasNum() == 1; })) << "the bag's die count falls by one";

  // The skip switch: the roll's answer settles at once; the unchanged answer to the arrival
  // asks nothing more.
  Tap(OtPageWidget(page, "btn_click_appea"));
  ASSERT_TRUE(page->IsSkipOn());
  Tap(OtPageWidget(page, "btn_move_go1"));
  ASSERT_TRUE(Sync());
  ASSERT_TRUE(Await([&] { return Asked("CSReqCommonNewActivityView29", 16).size() == 4; }));
  ASSERT_TRUE(Sync());
  const auto asked = Asked("CSReqCommonNewActivityView29", 16);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}, {1, 0}, {3, 0}}));
}

}  // namespace
