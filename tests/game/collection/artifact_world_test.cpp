// The artifact window and the magic-key treasures against the devserver with the growth tracks'
// development scenario (artifact 1 active with its online award 30 s ahead; the tower treasure at
// level 0 with its activation item, the light and the third below their gates):
// - the HUD icon "32" opens the artifact window on artifact 2, which free VIP 2 makes
//   activatable; the activate tap reaches the devserver, the router plays 901 and the view moves
//   on; artifact 1 counts its award down on the manual clock until the award button shows, whose
//   tap takes the award and brings the next award time;
// - the three treasure infos arrive after the main role's information and the tower's dot is lit;
//   the tower's activation answers level 1 and recounts.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/artifact/artifact_view.h"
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

}  // namespace
