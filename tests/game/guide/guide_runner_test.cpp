// The guide step runner: saves, the click wait, the auto-click, delayed steps, the click
// forwarded to the real widget, chains, Together guides, the wait limit and the pause.
#include <gtest/gtest.h>

#include "game/guaji/guaji_ctrl.h"
#include "guide_host.h"

namespace {

// Runs the guide step runner from StartGuide to its end against a fake HUD window, using small
// rows that the tests install themselves. A typical test starts a guide by id, lets 0.2 s pass so
// that the overlay opens, and then clicks through OnClick or a tap on the overlay. The outcome is
// read from the runner's step index and guide id, the HUD's click counters, the saves sent to the
// server and the log. Rows must be installed before a guide is started, since StartGuide is given
// nothing but the id.
class GuideRunnerTest : public GuideHost {
 public:
  void SetUp() override { Enter(); }
  // Looks the button up anew on each call instead of keeping a pointer; an empty reference comes
  // out of the cast as null.
  Widget* AutoBtn() { return dynamic_cast<Widget*>(hud->buttons["AutoFightBtn"].get()); }
};

// EndGuide follows StartGuide at once, with no frame between, so the saves belong to the start and
// the end and not to the showing of a step.
TEST_F(GuideRunnerTest, GuidesSaveTheirIdAtTheStartAndZeroAtTheEndButGuide23) {
  struct Case {
    int id;
    std::vector<int> saves;
  };
  for (const Case& c : {Case{23, {}}, Case{24, {24, 0}}}) {
    Rows({GRow(c.id, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")})});
    // Cleared for each case: otherwise guide 24 would also count the 0 from guide 23's end and
    // read {0, 24, 0}.
    sink().ClearSent();
    guide->StartGuide(c.id);
    guide->EndGuide();
    std::vector<int> expect = c.saves;
    if (c.id == 23) expect = {0};  // the end still clears what the server holds
    EXPECT_EQ(GuideSaves(), expect) << c.id;
  }
}

TEST_F(GuideRunnerTest, AClickInsideTheWaitOnlyFloatsItsText) {
  FunctionGuideStepCfg s = GStep("MainUi", "AutoFightBtn");
  // The wait counts in seconds. Show stops 0.2 s after the start and the step appears at about 0.1
  // s, so the first click falls well inside it; after one more second the same click is accepted.
  s.CanWaitTime = 1;
  s.CanWaitTimeText = "请稍等";
  Rows({GRow(50, FuncGuideTriggerType::PASSIVE, 0, {s, GStep("MainUi", "RoleIcon")})});
  guide->StartGuide(50);
  Show();
  ASSERT_TRUE(guide->GetView()->IsOpen());
  guide->OnClick();
  EXPECT_EQ(guide->guide_index, 1) << "refused";
  EXPECT_EQ(hud->clicks["AutoFightBtn"], 0);
  ASSERT_FALSE(hints->GetHistory().empty());
  EXPECT_EQ(hints->GetHistory().back().second, "请稍等");
  Advance(1);
  guide->OnClick();
  EXPECT_EQ(guide->guide_index, 2);
  EXPECT_EQ(hud->clicks["AutoFightBtn"], 1) << "the click reached the real widget";
}

// The delay is 2 s. At 0.2 + 1.7 = 1.9 s after the start the step still stands, and at 2.1 s it
// has clicked itself if its button can be seen.
TEST_F(GuideRunnerTest, AnAutoStepClicksItselfWhenItsTargetIsStillVisible) {
  FunctionGuideStepCfg s = GStep("MainUi", "AutoFightBtn");
  s.isAuto = 2;
  Rows({GRow(51, FuncGuideTriggerType::PASSIVE, 0, {s, GStep("MainUi", "RoleIcon")})});
  for (bool hide : {false, true}) {
    // Both passes share one HUD, so the counter and the visibility are set back here. The first
    // pass leaves the guide on step 2, and starting the same id again goes back to step 1.
    hud->clicks.clear();
    AutoBtn()->setVisible(true);
    guide->StartGuide(51);
    Show();
    // Hidden only after the step has shown, so the test covers the visibility check at the moment
    // of the auto-click and not the one at the start.
    if (hide) AutoBtn()->setVisible(false);
    Advance(1.7);
    EXPECT_EQ(guide->guide_index, 1) << hide;
    Advance(0.2);
    EXPECT_EQ(guide->guide_index, hide ? 1 : 2) << (hide ? "hidden: waits for the player" : "clicked itself");
    EXPECT_EQ(hud->clicks["AutoFightBtn"], hide ? 0 : 1);
  }
  AutoBtn()->setVisible(true);
}

TEST_F(GuideRunnerTest, ADelayedStepClosesTheOverlayAndShowsAfterItsDelayOnce) {
  FunctionGuideStepCfg late = GStep("MainUi", "RoleIcon");
  late.delay_time = 3;
  Rows({GRow(52, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn"), late})});
  guide->StartGuide(52);
  Show();
  ASSERT_TRUE(guide->GetView()->IsOpen());
  guide->OnClick();
  Step(kFrameSeconds);
  EXPECT_FALSE(guide->GetView()->IsOpen()) << "the delay closes the overlay";
  Advance(2.9);
  EXPECT_FALSE(guide->GetView()->IsOpen());
  // 2.9 + 0.4 = 3.3 s covers the 3 s delay and the 0.1 s show wait. A second delay would keep the
  // overlay closed until past 6 s.
  Advance(0.4);
  EXPECT_EQ(guide->guide_index, 2) << "restarted at the delayed step";
  EXPECT_TRUE(guide->GetView()->IsOpen()) << "shown without a second delay";
  // RoleIcon is placed by its middle at (20, 560) and measures 80 x 40, so the corner is 20 - 40 =
  // -20 and 560 - 20 = 540.
  EXPECT_EQ(guide->GetView()->GetCenterLayer()->getPosition(), Vec2(-20, 540)) << "the widget's lower-left corner";
}

TEST_F(GuideRunnerTest, TheStepsWindowOpensAfterTheClickUnlessAChainStarted) {
  // The window registers itself under this name when built, so it has to exist before the click
  // that opens it by name.
  FakeWindow bag("Bag");
  FunctionGuideStepCfg s = GStep("MainUi", "AutoFightBtn");
  GuideOpenParam p;
  p.view_name = "Bag";
  p.index = 2;
  s.param = p;
  FunctionGuideCfg chained = GRow(54, FuncGuideTriggerType::PASSIVE, 0, {s});
  chained.NextGuide = 55;
  Rows({GRow(53, FuncGuideTriggerType::PASSIVE, 0, {s}), chained,
        GRow(55, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "RoleIcon")})});
  guide->StartGuide(53);
  Show();
  guide->OnClick();
  EXPECT_FALSE(guide->IsFuncGuideing());
  EXPECT_TRUE(bag.IsOpen()) << "the last step's window";
  EXPECT_EQ(bag.opened_tab, 2);
  // Closed again so that the check after guide 54 can't pass or fail on the window left open by
  // guide 53.
  bag.Close();
  guide->StartGuide(54);
  Show();
  guide->OnClick();
  EXPECT_EQ(guide->guide_id, 55);
  EXPECT_FALSE(bag.IsOpen()) << "the chained guide has no step behind it";
  EXPECT_EQ(hud->clicks["AutoFightBtn"], 2) << "both clicks forwarded";
}

// A Together guide counts as running although no overlay opens, even after 2 s. Starting another
// guide takes its place without an EndGuide call.
TEST_F(GuideRunnerTest, ATogetherGuideShowsNothingUntilReplaced) {
  FunctionGuideCfg together = GRow(56, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")});
  together.guideModel = GuideMolelType::Together;
  Rows({together, GRow(57, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "RoleIcon")})});
  guide->StartGuide(56);
  Advance(2);
  EXPECT_TRUE(guide->IsFuncGuideing());
  EXPECT_FALSE(guide->GetView()->IsOpen());
  guide->StartGuide(57);
  Show();
  EXPECT_EQ(guide->guide_id, 57);
  EXPECT_TRUE(guide->GetView()->IsOpen());
}

TEST_F(GuideRunnerTest, AReleasedWidgetIsNotClickedButTheGuideAdvances) {
  Widget* extra = hud->AddButton("Extra", 400, 300);
  Rows({GRow(58, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "Extra"), GStep("MainUi", "RoleIcon")})});
  guide->StartGuide(58);
  Show();
  // The widget goes after the overlay has opened on it, so the click finds no target to forward
  // to. The step must still advance, or the player would be stuck on it.
  extra->removeFromParent();
  guide->OnClick();
  EXPECT_EQ(guide->guide_index, 2);
  EXPECT_EQ(hud->clicks["Extra"], 0);
}

TEST_F(GuideRunnerTest, AWidgetThatNeverShowsEndsTheGuideAfterTheLimit) {
  FakeWindow bag("Bag");
  bag.keep_on_close_all = true;
  Rows({GRow(59, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "NoSuchNode")}),
        GRow(60, FuncGuideTriggerType::PASSIVE, 0, {GStep("Bag", "btn_cleanup")})});
  // Automatic battle is switched on first, so that both the pause during the guide and the return
  // to Auto at its end can be seen.
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  guide->StartGuide(59);
  // The limit lies between 29 s and 30.5 s of waiting, counted while the window is open but does
  // not know the node.
  Advance(29);
  EXPECT_TRUE(guide->IsFuncGuideing());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << "paused meanwhile";
  Advance(1.5);
  EXPECT_FALSE(guide->IsFuncGuideing()) << "the wrong node name no longer locks the player";
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  EXPECT_TRUE(LogHas("guide 59 step 1"));
  EXPECT_TRUE(LogHas("NoSuchNode"));
  // A closed window waits as long as it stays closed.
  guide->StartGuide(60);
  // 40 s is longer than the limit that ended guide 59, but Bag was never opened here, so the limit
  // does not apply.
  Advance(40);
  EXPECT_TRUE(guide->IsFuncGuideing());
  guide->EndGuide();
}

// The mode has to be remembered once, before guide 61. If guide 62 remembered it afresh it would
// find None, the pause of the chain itself, and leave the battle off at the end.
TEST_F(GuideRunnerTest, AChainRestoresTheModeFromBeforeItsFirstGuide) {
  FunctionGuideCfg first = GRow(61, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "RoleIcon")});
  first.NextGuide = 62;
  Rows({first, GRow(62, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "RoleIcon")})});
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  guide->StartGuide(61);
  Show();
  guide->OnClick();
  EXPECT_EQ(guide->guide_id, 62);
  EXPECT_FALSE(guide->is_auto_task) << "the automatic main task stays off during the chain";
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  Show();
  guide->OnClick();
  EXPECT_FALSE(guide->IsFuncGuideing());
  EXPECT_TRUE(guide->is_auto_task);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  // The chain clears the server's value once, at its very end: no 0 stands between 61 and 62.
  EXPECT_EQ(GuideSaves(), (std::vector<int>{61, 62, 0}));
}

TEST_F(GuideRunnerTest, ATapOnTheHighlightForwardsTheClick) {
  Rows({GRow(63, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")})});
  guide->StartGuide(63);
  Show();
  Layout* centre = guide->GetView()->GetCenterLayer();
  ASSERT_NE(centre, nullptr);
  // The button's middle is (900, 100) and its size 80 x 40, so the highlight's lower-left corner
  // is (860, 80).
  EXPECT_EQ(centre->getPosition(), Vec2(860, 80));
  EXPECT_EQ(centre->getContentSize(), Size(80, 40));
  // The tap goes in through the overlay's own centre layer, where the other tests call OnClick
  // directly.
  TapNode(centre);
  EXPECT_EQ(hud->clicks["AutoFightBtn"], 1);
  EXPECT_FALSE(guide->IsFuncGuideing());
}

TEST_F(GuideRunnerTest, TheSkipImageEndsTheGuide) {
  FunctionGuideStepCfg s = GStep("MainUi", "AutoFightBtn");
  s.is_jump = true;
  // The second step tells a skip from a click: a click would move on to RoleIcon, while the skip
  // ends the guide and forwards nothing.
  Rows({GRow(64, FuncGuideTriggerType::PASSIVE, 0, {s, GStep("MainUi", "RoleIcon")})});
  guide->StartGuide(64);
  Show();
  TapNode(guide->GetView()->GetJumpImage());
  EXPECT_FALSE(guide->IsFuncGuideing());
  EXPECT_FALSE(guide->GetView()->IsOpen());
  EXPECT_EQ(hud->clicks["AutoFightBtn"], 0);
}

}  // namespace
