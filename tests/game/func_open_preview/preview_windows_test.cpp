// The preview windows: the list with its rows and claims, the tip with its countdown and
// flight, the companion activation bar, the feature-opened tips, the pet-activation window, the
// before-companion bar and the level-band banner.
#include <gtest/gtest.h>

#include "game/func_open_preview/fore_show_view.h"
#include "game/func_open_preview/func_open_before_mar.h"
#include "game/func_open_preview/func_open_pet_active_view.h"
#include "game/func_open_preview/func_open_preview_list_view.h"
#include "game/func_open_preview/func_open_preview_view.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/func_open_preview/func_open_tips_view.h"
#include "platform/scene/rich_text.h"
#include "preview_host.h"
#include "protocol/mars_msg.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Runs the preview's windows through their whole life: a level change, a state message or a call
// on the controller opens one, time is advanced, and the checks cover what it shows, the pictures
// it sends flying and the requests it leaves in the sink. Nodes are read only after a few frames,
// once the window has loaded. Auto-play is state shared by these windows: the host starts it in
// Auto, the companion bars pause it while they run, and their tests check that it comes back.
// Requests pile up in the sink through a test, so later checks expect running totals.
std::string RichString(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class PreviewWindows : public PreviewHost {
 protected:
  // Both counters give totals since the start of the test, as nothing here clears the sink; a
  // second activation therefore reads 2, not 1.
  size_t MarsStates() { return sink().Sent<CSSetMarsState>().size(); }
  size_t MarsOperates() { return sink().Sent<CSMarsOperate>().size(); }
};

// Flag 2 is claimed, 1 claimable and 0 not yet reached. Claimable features lead the list and
// claimed ones end it, so flags 2, 1, 0 give the order 2, 3, 4, 5, 1, and row positions count from
// 1.
TEST_F(PreviewWindows, ListRowsShowTheirFlags) {
  Level(12);
  State(1, {2, 1, 0});
  ctrl().OpenPreList();
  RunFrames(4);
  ListView* list = ctrl().GetListView()->GetList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 5);
  struct Row {
    int pos;  // row in the list
    bool dot, stamp, cell;
    std::string desc;
  } rows[] = {
      {1, true, false, true, "可领取奖励"},    // feature 2, claimable
      {2, false, false, true, "30级开启灵宠"},  // feature 3, not reached
      {5, false, true, false, "已领取"},        // feature 1, claimed
  };
  for (const Row& r : rows) {
    auto* render = dynamic_cast<PreViewRender*>(list->GetItemAt(r.pos));
    ASSERT_NE(render, nullptr) << r.pos;
    EXPECT_EQ(render->node_t_list["img_remind"].get()->isVisible(), r.dot) << r.pos;
    EXPECT_EQ(render->node_t_list["img_get"].get()->isVisible(), r.stamp) << r.pos;
    EXPECT_EQ(render->GetCell()->GetView()->isVisible(), r.cell) << r.pos;
    EXPECT_EQ(RichString(render->node_t_list["rich_desc"].get()), r.desc) << r.pos;
  }

  // A tap on an unreached reward shows the item; on a claimable one it claims.
  auto* unreached = dynamic_cast<PreViewRender*>(list->GetItemAt(2));
  auto* claimable = dynamic_cast<PreViewRender*>(list->GetItemAt(1));
  // Taken as a baseline, so the checks count only the tips opened by the taps below.
  const int tips = item_tips().GetOpenCount();
  TapNode(unreached->GetCell()->GetView());
  EXPECT_EQ(item_tips().GetOpenCount(), tips + 1);
  EXPECT_TRUE(sink().Sent<CSFuncOpenAwardReq>().empty());
  TapNode(claimable->GetCell()->GetView());
  RunFrames(1);
  auto claims = sink().Sent<CSFuncOpenAwardReq>();
  ASSERT_EQ(claims.size(), 1u);
  // The request carries the feature's number in the config, 2, not its row in the list, 1.
  EXPECT_EQ(claims[0].nIndex, 2);
  EXPECT_EQ(item_tips().GetOpenCount(), tips + 1);

  // The next state refreshes the rows; with the preview over, the list still does.
  State(0, {2, 2, 1});
  auto* first = dynamic_cast<PreViewRender*>(list->GetItemAt(1));
  // Features 1 and 2 are now claimed and 3 is claimable, so feature 3 moves up to the first row.
  EXPECT_EQ(RichString(first->node_t_list["rich_name"].get()), "灵宠");
}

TEST_F(PreviewWindows, TipLeftAloneConfirmsAfterThreeSecondsAndFlies) {
  // In this state confirming the tip presses the HUD's chat_control button, which is counted once
  // below.
  normal_view = true;
  int switches = 0;
  auto btn = Button::create("res/xui/mainui/btn.png");
  btn->addClickEventListener([&](Widget*) { ++switches; });
  hud().nodes["chat_control"] = NodeRef(stage().AddUi(std::move(btn), 5));
  // The icon is registered under the picture name of feature 1, which gives the flight its target.
  AddIcon("zuoqi", {900, 500});
  Level(10);
  FuncOpenPreviewViewTip& tip = *ctrl().GetTipView();
  ASSERT_TRUE(tip.IsOpen());
  EXPECT_EQ(tip.GetFuncId(), 1);
  // Stops just short of the third second: the tip is still open and nothing flies yet.
  Advance(2.9);
  EXPECT_TRUE(tip.IsOpen());
  EXPECT_TRUE(Flights().empty());
  Advance(0.4);  // the third tick, then the 0.2 s shrink
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_EQ(switches, 1);
  ASSERT_EQ(Flights().size(), 1u);
  EXPECT_EQ(SavedPreview(), 1);
  // The flight takes about a second, and its picture is removed afterwards.
  Advance(1.1);
  EXPECT_TRUE(Flights().empty());
}

// The icon is there as in the previous test, so the missing flight is due to the tap and not to a
// missing target. The feature is still saved as seen, on the server and in the model.
TEST_F(PreviewWindows, TipClosedByATapOutsideRecordsWithoutAFlight) {
  AddIcon("zuoqi", {900, 500});
  Level(10);
  FuncOpenPreviewViewTip& tip = *ctrl().GetTipView();
  RunFrames(3);
  ASSERT_TRUE(tip.IsLoaded());
  Tap(5, 5);  // the backdrop's corner lies outside the panel
  RunFrames(1);
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_TRUE(Flights().empty());
  EXPECT_EQ(SavedPreview(), 1);
  EXPECT_EQ(data().nFuncId, 1);
}

TEST_F(PreviewWindows, ALevelChangeDuringATipRestartsItsCountdown) {
  Level(10);
  FuncOpenPreviewViewTip& tip = *ctrl().GetTipView();
  Advance(2.5);
  // Two whole seconds have passed, so the count is down from 3 to 1.
  EXPECT_EQ(tip.GetCount(), 1);
  Level(11);  // still feature 1 next
  EXPECT_EQ(tip.GetFuncId(), 1);
  EXPECT_EQ(tip.GetCount(), 3);
  // Five seconds since opening, yet still open: without the restart it would have closed at a
  // little over three. One more second completes the new count and the shrink.
  Advance(2.5);
  EXPECT_TRUE(tip.IsOpen());
  Advance(1);
  EXPECT_FALSE(tip.IsOpen());
}

TEST_F(PreviewWindows, CompanionBarRunsThirteenStepsWithAutoPlayPaused) {
  // The second number of the data, 1, is the id that goes out in the request when the bar ends.
  ctrl().SetViewType(1, MarsActiveData{2, 1});
  FuncOpenPreviewView& view = *ctrl().GetPreviewView();
  RunFrames(3);
  ASSERT_TRUE(view.IsRunning());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  EXPECT_FLOAT_EQ(view.GetPercent(), 1);
  ctrl().FlushView();  // a second flush during the run starts nothing
  RunFrames(2);
  int steps = 0;
  // The limit of 20 turns a bar that never ends into a failed check instead of an endless loop.
  // Thirteen passes of 0.1 s come to about 1.3 seconds.
  while (view.IsRunning() && steps < 20) {
    Advance(0.1, 0.1);
    ++steps;
  }
  EXPECT_EQ(steps, 13);
  EXPECT_FALSE(view.IsOpen());
  auto sent = sink().Sent<CSSetMarsState>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 1);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  // The type is cleared on closing, so no finished run is left behind for the next opening.
  EXPECT_FALSE(view.GetViewType().has_value());
}

// The first tip names no HUD node, so it closes by itself after three seconds without a flight and
// skill 7 is never marked as arrived. The second names a node that exists and flies to it.
TEST_F(PreviewWindows, TipsWindowFliesOnlyToANodeTheHudHas) {
  SkillData skills;
  FuncOpenTipsView& tips = *ctrl().GetTipsView();
  ctrl().OpenFuncOpenTips({"res/xui/skill/1.png", "", "烈火剑法", 7, ""});
  RunFrames(3);
  ASSERT_TRUE(tips.IsOpen());
  // With no text of its own the tip builds one from the skill's name; the second tip brings its
  // own text, which is shown as it is.
  EXPECT_EQ(RichString(tips.node_t_list["rich_tips_desc"].get()), "恭喜获得新技能：烈火剑法");
  Advance(3.1);
  EXPECT_FALSE(tips.IsOpen());
  EXPECT_TRUE(Flights().empty());
  EXPECT_EQ(skills.GetSkillFlyEnd(), 0);

  hud().nodes["SkillIcon"] = NodeRef(AddIcon("skill", {600, 60}));
  ctrl().OpenFuncOpenTips({"res/xui/skill/2.png", "SkillIcon", "", 9, "新的技能"});
  RunFrames(3);
  EXPECT_EQ(RichString(tips.node_t_list["rich_tips_desc"].get()), "新的技能");  // drawn again on reopening
  // Confirms at once instead of waiting out the three seconds.
  tips.Confirm();
  EXPECT_FALSE(tips.IsOpen());
  ASSERT_EQ(Flights().size(), 1u);
  // The skill counts as arrived only when the picture lands, so the id is still 0 during the
  // flight and becomes 9 after it.
  EXPECT_EQ(skills.GetSkillFlyEnd(), 0);
  Advance(1.1);
  EXPECT_EQ(skills.GetSkillFlyEnd(), 9);
}

TEST_F(PreviewWindows, PetActivationClosesAfterFiveSecondsAndActivates) {
  GuajiCache::guaji_type = GuajiType::None;
  guide().StopAllGuajiOperate();
  GuajiCache::guaji_type = GuajiType::Auto;
  guide().StopAllGuajiOperate();  // paused: the mode before the pause stays kept
  ctrl().OpenPetActiveView();
  FuncOpenPetActiveView& pet = *ctrl().GetPetActiveView();
  RunFrames(3);
  ASSERT_TRUE(pet.IsOpen());
  EXPECT_NE(pet.GetRoleDisplay(), nullptr);
  // Just short of the five seconds: still open, and no request may have gone out yet.
  Advance(4.8);
  EXPECT_TRUE(pet.IsOpen());
  EXPECT_EQ(MarsStates(), 0u);
  Advance(0.3);
  EXPECT_FALSE(pet.IsOpen());
  ASSERT_EQ(MarsStates(), 1u);
  EXPECT_EQ(sink().Sent<CSSetMarsState>()[0].id, 0);
  ASSERT_EQ(MarsOperates(), 1u);
  EXPECT_EQ(sink().Sent<CSMarsOperate>()[0].opType, 1);
}

TEST_F(PreviewWindows, BeforeCompanionBarClosesWhenFullOrTapped) {
  FuncOpenBeforeMar& before = *ctrl().GetBeforeMarView();
  ctrl().OpenBeforeActiveMarView();
  RunFrames(3);
  ASSERT_TRUE(before.IsOpen());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  ctrl().OpenBeforeActiveMarView();  // open: nothing happens
  Advance(1.4);
  ASSERT_NE(before.GetGlow(), nullptr);
  const float current = before.GetBar()->GetCurPercent();
  // The glow follows the end of the bar, 4.4 units for each percent around the middle: -220 at 0,
  // 0 at 50 and 220 at 100.
  EXPECT_NEAR(before.GetGlow()->getPosition().x, 4.4f * current - 220, 0.01);
  EXPECT_TRUE(before.GetGlow()->isVisible());
  // Halfway through nothing is sent; both requests wait until the bar is full or tapped.
  EXPECT_EQ(MarsStates(), 0u);
  Advance(1.5);
  EXPECT_FALSE(before.IsOpen());
  // After closing the glow may be gone or merely hidden; either is accepted.
  EXPECT_FALSE(before.GetGlow() && before.GetGlow()->isVisible());
  EXPECT_EQ(MarsStates(), 1u);
  EXPECT_EQ(MarsOperates(), 1u);
  EXPECT_EQ(sink().Sent<CSMarsOperate>()[0].opType, 1);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);

  // Tapped at once: the same requests at once.
  ctrl().OpenBeforeActiveMarView();
  RunFrames(3);
  ASSERT_TRUE(before.IsOpen()) << before.IsLoaded();
  TapNode(before.GetRealRootNode());
  RunFrames(1);
  EXPECT_FALSE(before.IsOpen());
  EXPECT_EQ(MarsStates(), 2u);
  EXPECT_EQ(MarsOperates(), 2u);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
}

// The two bands meet between levels 20 and 21, and their positions differ in x, 100 against 200,
// so a flight's end tells which band it belongs to.
class ForeShow : public PreviewHost {
 protected:
  ForeShow() { view_.SetBands({{1, 20, {100, 500}}, {21, 40, {200, 500}}}); }
  // Releases the window while the host's stage and controllers still exist; they go only when the
  // base class is destroyed.
  ~ForeShow() override { view_.DeleteMe(); }
  ForeShowView view_;
};

TEST_F(ForeShow, BandsShowAndTheLeftBandsSignFlies) {
  Level(20);
  view_.Open();
  RunFrames(3);
  ASSERT_NE(view_.GetBanner(), nullptr);
  EXPECT_TRUE(view_.GetBanner()->isVisible());
  EXPECT_EQ(view_.GetShownSign(), "res/xui/foreshow/foreshow_bg_1.png");
  // The first band to appear replaces no other, so no sign flies on opening.
  EXPECT_FALSE(view_.GetFlySign()->isVisible());

  Level(21);
  RunFrames(2);
  EXPECT_EQ(view_.GetShownSign(), "res/xui/foreshow/foreshow_bg_2.png");
  EXPECT_TRUE(view_.GetBanner()->isVisible());
  Node* sign = view_.GetFlySign();
  EXPECT_TRUE(sign->isVisible());
  Advance(1.1);
  // The sign lands at the place of the band just left, 100, and not at the new band's 200.
  EXPECT_FLOAT_EQ(sign->getPosition().x, 100);
  EXPECT_FLOAT_EQ(sign->getScaleX(), 2);
  Advance(0.6);
  EXPECT_FALSE(sign->isVisible());

  Level(81);
  RunFrames(2);
  EXPECT_FALSE(view_.IsOpen());
}

// Without bands the banner stays hidden while the window itself remains open. Level 80 keeps it
// and 81 closes it, so the limit does not come from the bands.
TEST_F(ForeShow, NoBandsShowNothingAndCloseOnlyPastEighty) {
  view_.SetBands({});
  Level(30);
  view_.Open();
  RunFrames(3);
  EXPECT_FALSE(view_.GetBanner()->isVisible());
  Level(80);
  RunFrames(2);
  EXPECT_TRUE(view_.IsOpen());
  Level(81);
  RunFrames(2);
  EXPECT_FALSE(view_.IsOpen());
}

}  // namespace
