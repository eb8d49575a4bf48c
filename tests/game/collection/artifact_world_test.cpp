// The artifact window and the magic-key treasures against the devserver with the growth tracks'
// development scenario (artifact 1 active with its online award 30 s ahead; the tower treasure at
// level 0 with its activation item, the light and the third below their gates):
// - the HUD icon "32" opens the artifact window on artifact 2, which free VIP 2 makes
//   activatable; the activate tap reaches the devserver, the router plays 901 and the view moves
//   on; artifact 1 counts its award down on the manual clock until the award button shows, whose
//   tap takes the award and brings the next award time;
// - the three treasure infos arrive after the main role's information and the tower's dot is lit;
//   the tower's activation answers level 1 and recounts;
// - the artifact window's three-kingdoms tab (the scenario opens the three countries with page
//   1's score) shows treasure 1 of page 1 with its score requirement, and its activation keeps it
//   shown at level 1;
// - the HUD icon of the tower treasure's purchase offer opens the purchase window; its purchase
//   (op 6) is answered with the treasure bought: the window closes, the treasure window opens and
//   the icon goes.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/artifact/artifact_view.h"
#include "game/magic_weapon/magic_weapon_buy_view.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar_two.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class ArtifactWorld : public WorldFixture {
 protected:
  static ArtifactView& view() { return *ArtifactCtrl::Instance->GetView(); }
  static Node* W(const char* name) { return view().ShenQiWidget(name); }
  static bool Shown(const char* name) { return W(name) && W(name)->isVisible(); }
  static std::string Plain(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  static int UiRootSprites(const std::string& sheet) {
    int n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet) ++n;
    return n;
  }
};

TEST_F(ArtifactWorld, AnArtifactIsActivatedAndItsAwardTakenInTheWindow) {
  ASSERT_TRUE(EnterWorld({.account = "artview1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] {
    const auto& flags = ArtifactData::Instance->getArtifactData();
    return flags.count(1) && flags.at(1);
  }));
  // No message carries the free-VIP level yet: the model is given it and the reminder recounted.
  VipFreeCtrl::Instance->vip_free_data->SetFreeVipLevel(2);
  RemindManager::Instance->DoRemind(RemindName::Artifact);

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::ArtifactView)) << "the HUD icon 32";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::artifact_view); }));
  ASSERT_TRUE(RunUntil([] { return view().GetCurIndex() == 2; })) << "artifact 2 has the dot";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_artifact_jihuo")));

  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSArtifactReq").size();
  Tap(W("btn_artifact_jihuo"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSArtifactReq").size() == asked + 1; }));
  EXPECT_EQ(Received("CSArtifactReq").back()["fields"].value("onType", 0), 1);
  EXPECT_EQ(Received("CSArtifactReq").back()["fields"].value("index", 0), 2);
  ASSERT_TRUE(RunUntil([] { return ArtifactData::Instance->getArtifactData().at(2); }));
  ASSERT_TRUE(RunUntil([] { return UiRootSprites("res/effect_ui/901.png") >= 1; })) << "the router's activation effect";
  ASSERT_TRUE(RunUntil([] { return view().GetCurIndex() == 3; })) << "no dot left: the first inactive artifact";

  // Artifact 1: its countdown runs on the manual clock until the award can be taken.
  ListView* list = view().GetArtifactList();
  list->JumpToTop();
  Step();
  ASSERT_TRUE(list->GetItemAt(1));
  Tap(list->GetItemAt(1)->GetView());
  ASSERT_TRUE(RunUntil([] { return view().GetCurIndex() == 1 && view().IsCountingDown(); }));
  ASSERT_TRUE(Shown("rich_daojishi_num"));
  // What the devserver still sends for the activation (its infos restate the award's time) is in
  // before the countdown is read: one arriving during the second below would set it back.
  ASSERT_TRUE(Sync());
  const std::string before = Plain(W("rich_daojishi_num"));
  // More than a second: the whole second shown turns over within any second, and the view's
  // tick, a few frames apart, shows it before the clock stops.
  Advance(1.5);
  EXPECT_NE(Plain(W("rich_daojishi_num")), before) << "ticks on the client's clock";
  EXPECT_FALSE(Shown("btn_reward_shenqi"));
  ASSERT_TRUE(RunUntil([&] {
    Step(0.1);
    return Shown("btn_reward_shenqi");
  }));
  ASSERT_TRUE(Sync());
  const size_t awards = Received("CSArtifactReq").size();
  Tap(W("btn_reward_shenqi"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSArtifactReq").size() == awards + 1; }));
  EXPECT_EQ(Received("CSArtifactReq").back()["fields"].value("onType", 0), 2);
  EXPECT_EQ(Received("CSArtifactReq").back()["fields"].value("index", 0), 1);
  ASSERT_TRUE(RunUntil([] { return ArtifactData::Instance->getAwardRemindCount() == 1; }));
  EXPECT_FALSE(ArtifactData::Instance->isCanGetOnlineAward().can_take) << "the next award time";
  ASSERT_TRUE(RunUntil([] { return !view().ShenQiWidget("btn_reward_shenqi")->isVisible(); }));
}

TEST_F(ArtifactWorld, TheTreasuresStateComesAfterTheRoleAndTheTowerActivates) {
  ASSERT_TRUE(EnterWorld({.account = "magickey1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  RemindManager& rm = *RemindManager::Instance;
  MagicWeaponData& m = *MagicWeaponData::Instance;
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::MagicTawer) == 1; })) << "the day has come; circle and level met";
  EXPECT_EQ(m.GetMagicWeaponLevel(), 0);
  EXPECT_EQ(rm.GetRemind(RemindName::MagicLight), 0);
  EXPECT_EQ(rm.GetRemind(RemindName::MagicThree), 0);
  EXPECT_TRUE(m.GetIsOpenBuy()) << "not bought; the tower's open rule met";

  ASSERT_TRUE(Sync());
  MagicWeaponCtrl::ReqMagicWeaponUpgrade(MagicWeaponData::kTower, MagicWeaponCtrl::REQ_ACTIVATE);
  ASSERT_TRUE(RunUntil([&] { return m.GetMagicWeaponLevel() == 1; }));
  EXPECT_EQ(m.GetMagicWeaponExpe(), 0);
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::MagicTawer) == 0; })) << "no upgrade item in the bag";
  ASSERT_TRUE(RunUntil([] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE) > 0;
  })) << "the tower's rate as the role's attribute";
}

TEST_F(ArtifactWorld, TheThreeKingdomsTabActivatesTreasureOne) {
  ASSERT_TRUE(EnterWorld({.account = "sanguo1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsOpenSys(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::ArtifactView)) << "the HUD icon 32";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().GetTabbar(); }));
  const int sanguo = TabIndex::Of("artifact_san_guo_view");
  ASSERT_TRUE(RunUntil([&] { return view().GetTabbar()->IsToggleVisible(sanguo); })) << "the gate lets the tab show";
  Tap(view().GetTabbar()->GetToggle(sanguo));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(sanguo) && view().GetSgList() && view().GetSgList()->GetCount() > 0; }));
  EXPECT_EQ(view().GetSgPage(), 1);
  EXPECT_EQ(view().GetSgTreasure(), 1);
  EXPECT_NE(Plain(view().SanGuoWidget("rich_consume")).find("15000"), std::string::npos)
      << Plain(view().SanGuoWidget("rich_consume"));

  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSSgFaBaoReq").size();
  Tap(view().SanGuoWidget("btn_sg_active"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSSgFaBaoReq").size() == asked + 1; }));
  EXPECT_EQ(Received("CSSgFaBaoReq").back()["fields"].value("pageIndex", 0), 1);
  EXPECT_EQ(Received("CSSgFaBaoReq").back()["fields"].value("itemIndex", 0), 1);
  ASSERT_TRUE(RunUntil([] { return ArtifactData::Instance->GetSgFaBaoLevel(1, 1) == 1 && view().GetSgLevelBar()->GetText() == "1"; }));
  EXPECT_EQ(view().GetSgTreasure(), 1) << "the redraw keeps the treasure shown";
  EXPECT_EQ(view().GetSgList()->GetSelectIndex(), 1);
}

TEST_F(ArtifactWorld, ThePurchaseOfferOpensFromItsIconAndItsAnswerEndsIt) {
  ASSERT_TRUE(EnterWorld({.account = "magicbuy1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] { return MagicWeaponData::Instance && MagicWeaponData::Instance->GetIsOpenBuy(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MagicWeaponBuy)) << "the offer's HUD icon";
  MagicWeaponBuyView& buy = *MagicWeaponCtrl::Instance->GetBuyView();
  ASSERT_TRUE(RunUntil([&] { return buy.IsOpen() && buy.GetRewardList() && buy.GetPriceBar(); }));
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSMagicWeaponUpgrade").size();
  Tap(buy.GetWidget("btn_mb_buy"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSMagicWeaponUpgrade").size() == asked + 1; }));
  const nlohmann::json sent = Received("CSMagicWeaponUpgrade").back()["fields"];
  EXPECT_EQ(sent.value("mg_type", 0), 1);
  EXPECT_EQ(sent.value("op_type", 0), 6);
  EXPECT_EQ(sent.value("param1", -1), 0);
  ASSERT_TRUE(RunUntil([&] {
    return !buy.IsOpen() && ViewManager::Instance->IsOpen(ViewName::MagicWeapon) && !MagicWeaponData::Instance->GetIsOpenBuy();
  }));
  ASSERT_TRUE(RunUntil([] {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return false;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::MagicWeaponBuy && i->IsVisible()) return false;
    return true;
  })) << "the icon goes";
}

}  // namespace
