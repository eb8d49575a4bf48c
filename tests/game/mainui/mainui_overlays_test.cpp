// What lies over the world screen: the crisis red screen, the login banners one after another,
// the gather bar and the jump to the treasure store.
#include <gtest/gtest.h>

#include "game/mainui/gather_bar.h"
#include "mainui_host.h"
#include "platform/scene/label.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/setting/setting_data.h"
#include "runtime/models/skill_data.h"

namespace {

// Checks what the HUD lays over the world by changing HP, level, queued banners or gather time and
// then moving the test clock. The red screen follows HP changes, the banners come from a queue in
// CoolChatData that the view empties one at a time, and the gather bar runs on a duration or on
// the gather end time in SkillData. Many checks depend on the exact moment reached, so the Advance
// values in a test add up to one timeline.
class MainuiOverlaysTest : public MainuiHost {
 protected:
  MainuiOverlaysTest() {
    // Ten percent of the 1000 maximum puts the limit at 100 HP: 50 is below it, while exactly 100
    // is not.
    Config.CRISIS_REMIND_PER = 10;
    SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 1000);
    SetAttr(OBJ_ATTR::CREATURE_HP, 1000);
    BuildHud();
  }
  void Hp(int64_t hp) { SetAttr(OBJ_ATTR::CREATURE_HP, hp); }
  // The image does not exist before the first crisis, so a missing one counts as fully
  // transparent.
  int Opacity() { return view().GetCrisisImg() ? view().GetCrisisImg()->getOpacity() : 0; }
};

TEST_F(MainuiOverlaysTest, CrisisPulseRunsWhileHpIsBelowTheShare) {
  Hp(400);
  EXPECT_FALSE(view().IsShowCrisis());
  EXPECT_EQ(view().GetCrisisImg(), nullptr) << "made at first use";
  Hp(50);
  ASSERT_TRUE(view().IsShowCrisis());
  ImageView* img = view().GetCrisisImg();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->getLocalZOrder(), MainuiView::kCrisisZ);
  EXPECT_EQ(img->getContentSize(), Size(static_cast<float>(screen_w()), static_cast<float>(screen_h())));
  Advance(0.25);
  Hp(40);  // still low: the pulse goes on, it does not start over
  Advance(0.25);
  // Half a second after the start the pulse is at its peak. Had the second HP change restarted it,
  // only 0.25 s would have run and the opacity would be lower.
  EXPECT_EQ(Opacity(), 255);
  Advance(0.5);
  EXPECT_EQ(Opacity(), 0);
  Advance(0.25);
  EXPECT_GT(Opacity(), 0);
  Hp(100);  // exactly the share: off
  EXPECT_FALSE(view().IsShowCrisis());
  EXPECT_EQ(Opacity(), 0);
  // Waits half a pulse to prove that no leftover action brings the red back.
  Advance(0.5);
  EXPECT_EQ(Opacity(), 0);
  EXPECT_EQ(img->getNumberOfRunningActions(), 0u);
}

TEST_F(MainuiOverlaysTest, TheSettingsBoxAndAMissingMaximumKeepTheScreenOff) {
  // A ticked box turns the red screen off, so 10 of 1000 HP shows nothing.
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::INJURED_RED, true);
  Hp(10);
  EXPECT_FALSE(view().IsShowCrisis());
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::INJURED_RED, false);
  Hp(20);
  EXPECT_TRUE(view().IsShowCrisis());
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::INJURED_RED, true);
  EXPECT_TRUE(view().IsShowCrisis()) << "the box takes effect at the next HP change";
  Hp(15);
  EXPECT_FALSE(view().IsShowCrisis());
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::INJURED_RED, false);
  // The box is clear again, so only the missing maximum can keep the screen off here.
  SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 0);
  Hp(0);
  EXPECT_FALSE(view().IsShowCrisis());
}

TEST_F(MainuiOverlaysTest, LoginBannersPlayOneAfterAnother) {
  // Gives the name on the visible banner, taken from its first label, or an empty string when none
  // is showing.
  auto banner_name = [this] {
    Node* b = view().GetLoginBanner();
    if (!b || !b->isVisible()) return std::string();
    for (const auto& c : b->getChildren())
      if (auto* l = dynamic_cast<Label*>(c.get())) return l->getString();
    return std::string();
  };
  LoginEffectInfo first;
  first.name = "甲";
  first.effectid = 1001;
  first.battle = 1234;
  LoginEffectInfo second;
  second.name = "乙";
  second.isGetBt = true;
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 888);
  // Timeline: the first is saved at 0 s and plays at 2 s; the second is saved at 1 s, and its call
  // at 3 s comes too early. The first ends at 3.8 s, so by 3.9 s the second is on.
  CoolChatData::Instance->SaveLoginEffectInfo(first);
  Advance(1);
  CoolChatData::Instance->SaveLoginEffectInfo(second);
  EXPECT_EQ(banner_name(), "");
  Advance(1);  // 2 s after the first
  EXPECT_EQ(banner_name(), "甲");
  // A record leaves the queue when its banner starts, so the one left is the second.
  EXPECT_EQ(CoolChatData::Instance->LoginEffectCount(), 1u);
  Advance(1);  // the second's call finds a banner playing
  EXPECT_EQ(banner_name(), "甲");
  EXPECT_EQ(CoolChatData::Instance->LoginEffectCount(), 1u);
  // Slide in 0.5 s, the effect's eight frames, slide out 0.5 s.
  Advance(0.8 + 0.1);
  EXPECT_EQ(banner_name(), "乙");
  EXPECT_EQ(CoolChatData::Instance->LoginEffectCount(), 0u);
  Advance(1.9);
  EXPECT_EQ(banner_name(), "");
  EXPECT_EQ(view().GetLoginBanner()->getPositionX(), 0);
  // Nothing queued: nothing plays.
  view().ShowLoginEffect();
  EXPECT_EQ(banner_name(), "");
}

TEST_F(MainuiOverlaysTest, ABannerQueuedWhileTheHudIsClosedWaitsForTheNextOne) {
  view().Close();
  LoginEffectInfo rec;
  rec.name = "丙";
  CoolChatData::Instance->SaveLoginEffectInfo(rec);
  // Longer than the 2 s delay, so the call for this record has passed without playing it, and the
  // record stays queued.
  Advance(3);
  EXPECT_FALSE(view().IsLoginBannerPlaying());
  ctrl().Open();
  rec.name = "丁";
  CoolChatData::Instance->SaveLoginEffectInfo(rec);
  Advance(2);
  EXPECT_TRUE(view().IsLoginBannerPlaying());
  // Two records were waiting and one call came after reopening: it took the older and left the
  // newer.
  EXPECT_EQ(CoolChatData::Instance->LoginEffectCount(), 1u) << "the oldest plays first";
}

TEST_F(MainuiOverlaysTest, GatherBarRunsForItsTimeOrCloses) {
  GatherBar* bar = view().GetGatherBar();
  ASSERT_NE(bar, nullptr);
  int done = 0;
  bar->SetCompleteCallback([&] { ++done; });
  view().SetGatherBarTime(2);
  EXPECT_TRUE(bar->IsOpen());
  Advance(1);
  EXPECT_NEAR(bar->GetPercent(), 50, 1);
  // Zero closes the bar early, and closing this way must not report completion.
  view().SetGatherBarTime(0);
  EXPECT_FALSE(bar->IsOpen());
  EXPECT_EQ(done, 0);
  // Without a time: the current gather's, through the gathering event.
  SkillData::Instance->SetGatherTime(Now() + 1.5);
  // The stored gather time is a moment on the clock, not a duration like the 2 above. The bar has
  // to work out the remaining 1.5 s itself.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_COLLECT_STATE);
  EXPECT_TRUE(bar->IsOpen());
  Advance(1.5);
  EXPECT_FALSE(bar->IsOpen());
  EXPECT_EQ(done, 1);
  SkillData::Instance->SetGatherTime(0);
  // With no gather time stored, the call without an argument leaves the bar closed.
  view().SetGatherBarTime();
  EXPECT_FALSE(bar->IsOpen());
}

TEST_F(MainuiOverlaysTest, StoreTipFromLevel250OffTheCrossServer) {
  HudTestWindow* store = AddWindow(ViewName::TreasurestoreTipView);
  struct Case {
    int level;
    int server;
    bool opens;
  };
  // The opening case must come last: nothing closes the window between cases, so an earlier
  // opening would spoil the checks for a closed one.
  for (Case c : {Case{249, 1, false}, Case{250, 10001, false}, Case{250, 1, true}}) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    user().plat_server_id = c.server;
    view().JumpToStore();
    EXPECT_EQ(store->IsOpen(), c.opens) << c.level << " on " << c.server;
  }
}

}  // namespace
