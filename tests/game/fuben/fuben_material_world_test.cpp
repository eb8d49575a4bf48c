// The material dungeon played end to end on the devserver: the HUD icon opens the entry window,
// enter, the progress panel counts pushed kills to the pass, an entry-count message keeps the
// pass, the normal claim brings the role back and the entry window again with one entry less;
// fast completion and its doubled draw; and the VIP boss dungeon's perfect badge, pass screen and
// automatic exit to the VIP window.
#include <gtest/gtest.h>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/material_fb_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/vip_free/vip_free_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

constexpr int kMaterial = 21, kMaterialScene = 44, kVip = 88;

class MaterialWorld : public WorldFixture {
 protected:
  static FubenCtrl& Ctrl() { return *FubenCtrl::Instance; }
  static FuBenLeftView& Panel() { return *Ctrl().fuben_left_view; }
  static MaterialFbView& Entry() { return *Ctrl().material_fb_view; }
  static std::string TextOf(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  static bool Shown(XuiBaseView& v, const char* name) {
    Node* n = v.GetWidget(name);
    return n && n->isVisible();
  }
  static int EntriesLeft() { return Ctrl().GetData()->GetFbSurplusCountById(kMaterial).first; }
  void Click(XuiBaseView& v, const char* name) {
    ASSERT_TRUE(RunUntil([&] { return v.GetWidget(name) != nullptr; }));
    dynamic_cast<Widget*>(v.GetWidget(name))->simulateClick();
    Step();
  }
  void EnterTheWorld(const char* account) {
    ASSERT_TRUE(EnterWorld({.account = account, .scenario = R"({"scripted_kills": false})"})) << failure();
    ASSERT_TRUE(PassWelcome());
    ASSERT_TRUE(RunUntil([] { return EntriesLeft() == 2; }));
  }
};

TEST_F(MaterialWorld, TheRoadFromTheHudIconThroughThePassAndTheClaimBackToTheEntryWindow) {
  EnterTheWorld("material1");
  const int home = Scene::Instance->GetSceneId();

  // The HUD icon opens the entry window on the dungeon with its two entries.
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(RunUntil([&] { return bar->GetTop2IconByViewName(ViewName::MaterialFbView) != nullptr; }));
  bar->OnClickIcon(bar->GetTop2IconByViewName(ViewName::MaterialFbView));
  ASSERT_TRUE(RunUntil([] { return Entry().IsOpen() && Entry().GetMaterialFuBenID() == kMaterial; }));
  ASSERT_NE(Entry().GetList()->GetItemAt(1), nullptr);
  EXPECT_NE(TextOf(Entry().GetList()->GetItemAt(1)->node_t_list["rich_info_text"].get()).find('2'), std::string::npos);

  Click(Entry(), "btn_into2");
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGEnterFubenReq").empty(); }));
  EXPECT_EQ(Received("CSGEnterFubenReq").back()["fields"]["index"], 0);
  EXPECT_EQ(Received("CSGEnterFubenReq").back()["fields"]["fuben_id"], kMaterial);

  // The progress panel: the title, the time counting down, no kills of five.
  ASSERT_TRUE(RunUntil([] { return Panel().IsOpen() && Panel().GetFubenID() == kMaterial && Panel().GetWidget("rich_tips"); }));
  EXPECT_FALSE(Entry().IsOpen());
  EXPECT_EQ(Scene::Instance->GetSceneId(), kMaterialScene);
  EXPECT_EQ(dynamic_cast<ImageView*>(Panel().GetWidget("img_title"))->getTexturePath(), ResPath::GetFubenLeft("fun_ben_title_2"));
  EXPECT_NE(TextOf(Panel().GetWidget("rich_tips")).find("0/5"), std::string::npos) << TextOf(Panel().GetWidget("rich_tips"));
  const std::string time0 = TextOf(Panel().GetWidget("rich_fuben_time"));
  Advance(2);
  EXPECT_NE(TextOf(Panel().GetWidget("rich_fuben_time")), time0) << "the time counts down";

  // Pushed kills reach five: the claims, the stamp and the claim countdown show.
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(SendMsg("SCFuBenKillMonsterInfo", {{"kill_count", k}}));
  ASSERT_TRUE(RunUntil([] { return Panel().IsPassed(); }));
  EXPECT_TRUE(Shown(Panel(), "btn_common_draw"));
  EXPECT_TRUE(Shown(Panel(), "btn_gold_draw"));
  EXPECT_FALSE(Shown(Panel(), "btn_leave_fuben"));
  EXPECT_TRUE(Panel().IsExitCountdownRunning());
  // An entry-count message in between keeps them.
  FubenCtrl::GetFubenEnterInfo();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetFubenEnterInfo").empty(); }));
  Advance(0.5);
  EXPECT_TRUE(Panel().IsPassed());
  EXPECT_TRUE(Shown(Panel(), "btn_common_draw"));
  EXPECT_TRUE(Panel().IsExitCountdownRunning());

  // The normal claim: the role is back, the panel closed, and the entry window follows 1 s later.
  Click(Panel(), "btn_common_draw");
  ASSERT_TRUE(RunUntil([this] { return !Received("CSDrawFubenAwardAsk").empty(); }));
  EXPECT_EQ(Received("CSDrawFubenAwardAsk").back()["fields"]["fuben_id"], kMaterial);
  EXPECT_EQ(Received("CSDrawFubenAwardAsk").back()["fields"]["draw_type"], 1);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home && Scene::Instance->GetCurFbId() == 0; }));
  EXPECT_FALSE(Panel().IsOpen());
  Advance(1.2);
  ASSERT_TRUE(RunUntil([] { return Entry().IsOpen() && Entry().GetMaterialFuBenID() == kMaterial; }));
  EXPECT_EQ(EntriesLeft(), 1);

  // Fast completion puts the window in its draw state; the doubled draw returns it to normal.
  // (With its last entry taken the selection may move to another material dungeon with entries
  // left; the completed one selected again shows the draw buttons.)
  Click(Entry(), "btn_into1");
  ASSERT_TRUE(RunUntil([] { return Entry().GetPendingFastComplete() == kMaterial; }));
  EXPECT_EQ(EntriesLeft(), 0);
  Entry().GetList()->SelectIndex(1);
  ASSERT_TRUE(Entry().IsDrawState());
  Click(Entry(), "btn_into2");
  ASSERT_TRUE(RunUntil([] { return !Entry().IsDrawState(); }));
  EXPECT_EQ(Received("CSFastCompleteFuBenReq").back()["fields"]["operatorType"], 2);
  EXPECT_EQ(Received("CSFastCompleteFuBenReq").back()["fields"]["awardReat"], 2);
}

TEST_F(MaterialWorld, TheVipBossDungeonEndsOnItsPassScreenAndTheVipWindow) {
  EnterTheWorld("material2");
  VipFreeCtrl::Instance->vip_free_data->SetPrefectTime(60);
  FubenCtrl::EnterFubenReq(kVip);
  ASSERT_TRUE(RunUntil([] { return Panel().IsOpen() && Panel().GetFubenID() == kVip && Panel().GetWidget("img_score"); }));
  ASSERT_TRUE(RunUntil([] {
    return dynamic_cast<ImageView*>(Panel().GetWidget("img_score"))->getTexturePath() == ResPath::GetFubenLeft("img_perfret");
  }));
  EXPECT_TRUE(Shown(Panel(), "img_score"));

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", FuBenType::VipBoss},
                                                         {"openState", 3},
                                                         {"params", {1}},
                                                         {"otherParam", {3, 0}},
                                                         {"remainTime", 290}}}}));
  ASSERT_TRUE(SendMsg("SCFuBenKillMonsterInfo", {{"kill_count", 1}}));
  ASSERT_TRUE(RunUntil([] { return Shown(Panel(), "layout_pass"); }));
  EXPECT_GT(Panel().PassRewardCount(), 0);

  Advance(10.2);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSComLeftViewOnClkBtn").empty(); }));
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["viewType"], FuBenType::VipBoss);
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["btnIndex"], 1);
  Advance(1.2);
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::VipFree); }));
  ASSERT_TRUE(RunUntil([] { return !Panel().IsOpen() && Scene::Instance->GetCurFbId() == 0; }));
}

}  // namespace
