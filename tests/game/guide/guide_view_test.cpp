// The highlight overlay on a headless stage: its arrow group per direction, the bubble, the
// hint rectangle, the stencil and the skip image, and its rebuild after a close.
#include <gtest/gtest.h>

#include "core/core_host.h"
#include "game/common/common_struct.h"
#include "game/guide/guide_view.h"
#include "platform/scene/clipping_node.h"
#include "runtime/count_down.h"

namespace {

// Checks the guide overlay alone, with steps built by the tests and no guide controller. The order
// is Open with a step, then SetCenterRect with the target's rectangle and, for the stencil,
// SetCenterNode; the tests then read the overlay's nodes back. Open may be called again on an open
// overlay to change the step, and after Close the next Open builds new nodes. Open takes the step
// by pointer, so the tests keep their steps in locals.
class GuideViewTest : public CoreHost {
 public:
  // An absent arrow or text stays distinct from an empty one, and the tests use both. The view and
  // node names look nothing up here, as each test gives the target's place itself.
  FunctionGuideStepCfg MakeStep(std::optional<std::string> arrow, std::optional<std::string> text = std::nullopt) {
    FunctionGuideStepCfg s;
    s.view_name = "MainUi";
    s.node_name = "AutoFightBtn";
    s.arrow = std::move(arrow);
    s.arrow_text = std::move(text);
    return s;
  }
  GuideView view;
};

TEST_F(GuideViewTest, EachDirectionLaysTheArrowGroupOutOnItsSide) {
  struct Case {
    std::optional<std::string> arrow;
    Vec2 bubble, arrow_pos;
    float rotation;
    Vec2 bob;
  };
  // The last two rows cover the fallback: no direction and an unknown word both get the layout of
  // "right".
  const Case cases[] = {
      {"up", {0, 120}, {0, 60}, -90, {0, 10}},
      {"down", {0, -120}, {0, -60}, 90, {0, -10}},
      {"left", {-185, 0}, {-60, 0}, 180, {-10, 0}},
      {"right", {185, 0}, {60, 0}, 0, {10, 0}},
      {std::nullopt, {185, 0}, {60, 0}, 0, {10, 0}},
      {"sideways", {185, 0}, {60, 0}, 0, {10, 0}},
  };
  for (const Case& c : cases) {
    const std::string what = c.arrow.value_or("(none)");
    const FunctionGuideStepCfg s = MakeStep(c.arrow, "看这里");
    view.Open(&s);
    view.SetCenterRect(100, 200, 40, 20);
    EXPECT_EQ(view.GetBubble()->getPosition(), c.bubble) << what;
    EXPECT_EQ(view.GetArrowImage()->getPosition(), c.arrow_pos) << what;
    EXPECT_FLOAT_EQ(view.GetArrowImage()->getRotation(), c.rotation) << what;
    EXPECT_EQ(GuideView::LayoutFor(c.arrow.value_or("")).bob, c.bob) << what;
    // The rectangle starts at (100, 200) and measures 40 x 20, so its centre is (100 + 20, 200 +
    // 10).
    EXPECT_EQ(view.GetArrowRoot()->getPosition(), Vec2(120, 210)) << what << ": the centre of the target";
    // Half a bob out: the node has moved towards its target.
    Advance(0.25);
    // For "up" the full bob is (0, 10), so a y between 3.5 and 6.5 passes; the margin allows for
    // frame steps.
    const Vec2 p = view.GetArrowBob()->getPosition();
    EXPECT_NEAR(p.x, c.bob.x / 2, 1.5) << what;
    EXPECT_NEAR(p.y, c.bob.y / 2, 1.5) << what;
    // Closing makes the next case start on a new overlay with its bob at rest, which the
    // quarter-second sample above relies on.
    view.Close();
  }
}

TEST_F(GuideViewTest, TheSameDirectionKeepsTheArrowGroupAndANewOneReLaysIt) {
  // up and up2 are separate objects with the same direction, so keeping the group must depend on
  // the direction and not on which step is passed.
  const FunctionGuideStepCfg up = MakeStep("up"), up2 = MakeStep("up"), left = MakeStep("left");
  view.Open(&up);
  Node* bob = view.GetArrowBob();
  EXPECT_EQ(view.GetArrowLayoutCount(), 1);
  // Moves the bob away from its rest position; otherwise a restart on the second Open would leave
  // the same position and go unnoticed.
  Advance(0.3);
  const Vec2 mid = bob->getPosition();
  view.Open(&up2);
  EXPECT_EQ(view.GetArrowLayoutCount(), 1) << "same direction: not laid out again";
  EXPECT_EQ(view.GetArrowBob(), bob);
  EXPECT_EQ(bob->getPosition(), mid) << "the bob goes on where it was";
  // Exactly one action: a second one stacked on the first would move the node twice.
  EXPECT_EQ(bob->getNumberOfRunningActions(), 1u);
  view.Open(&left);
  EXPECT_EQ(view.GetArrowLayoutCount(), 2);
  EXPECT_EQ(view.GetArrowDirection(), "left");
  EXPECT_EQ(bob->getNumberOfRunningActions(), 1u) << "the old bob stopped, a new one runs";
}

TEST_F(GuideViewTest, TheBubbleHidesForAnEmptyTextAndComesBackWithTheNext) {
  // All three steps point "up", so the arrow group stays as it is and only the text decides
  // whether the bubble shows. An empty text and an absent one must both hide it.
  const FunctionGuideStepCfg with = MakeStep("up", "点这里"), empty = MakeStep("up", ""), none = MakeStep("up");
  view.Open(&with);
  EXPECT_TRUE(view.GetBubble()->isVisible());
  view.Open(&empty);
  EXPECT_FALSE(view.GetBubble()->isVisible());
  view.Open(&none);
  EXPECT_FALSE(view.GetBubble()->isVisible());
  EXPECT_TRUE(view.GetArrowRoot()->isVisible()) << "the arrow stays without a bubble";
  view.Open(&with);
  EXPECT_TRUE(view.GetBubble()->isVisible());
  EXPECT_FALSE(view.GetBubbleText()->getElements().empty());
}

TEST_F(GuideViewTest, ATouchOutsideDrawsTheShrinkingRectangleOnceAtATime) {
  const FunctionGuideStepCfg s = MakeStep("up");
  view.Open(&s);
  view.SetCenterRect(500, 300, 100, 50);
  // (10, 10) lies outside the target, which spans 500 to 600 across and 300 to 350 up.
  TouchDown(10, 10);
  TouchUp(10, 10);
  ASSERT_TRUE(CountDownManager::Instance->HasCountDown(GuideView::kDrawRectKey));
  Advance(0.2);
  EXPECT_EQ(view.GetDrawNode()->getItemCount(), 4u) << "four segments";
  // No time passes between this reading and the next one, so the two must be exactly equal; a
  // restarted countdown would show its full length again.
  const double left = CountDownManager::Instance->GetRemainTime(GuideView::kDrawRectKey);
  TouchDown(20, 20);
  TouchUp(20, 20);
  EXPECT_DOUBLE_EQ(CountDownManager::Instance->GetRemainTime(GuideView::kDrawRectKey), left) << "not restarted";
  // 0.2 + 0.4 = 0.6 s after the first touch the countdown has run out and taken its segments with
  // it.
  Advance(0.4);
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown(GuideView::kDrawRectKey));
  EXPECT_EQ(view.GetDrawNode()->getItemCount(), 0u) << "cleared at the end";
}

TEST_F(GuideViewTest, TheStencilShowsOnlyForAModalStep) {
  auto* target = stage().GetUiRoot()->addChild(Layout::create());
  target->setContentSize(Size(60, 30));
  target->setPosition(300, 200);
  FunctionGuideStepCfg s = MakeStep("up");
  view.Open(&s);
  view.SetCenterRect(300, 200, 60, 30);
  view.SetCenterNode(target);
  auto* clip = dynamic_cast<ClippingNode*>(view.GetStencilLayer());
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->isVisible()) << "not modal";
  // Inverted clipping draws the layer everywhere except over the stencil, which leaves the target
  // uncovered. The stencil therefore has to match the target's position and size.
  EXPECT_TRUE(clip->isInverted());
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0);
  ASSERT_NE(clip->getStencil(), nullptr);
  EXPECT_EQ(clip->getStencil()->getPosition(), Vec2(300, 200));
  EXPECT_EQ(clip->getStencil()->getContentSize(), Size(60, 30));
  s.is_modal = true;
  // The same step object is opened again after its flag changed, so Open has to read is_modal each
  // time and not only when it builds the nodes.
  view.Open(&s);
  view.SetCenterNode(target);
  EXPECT_TRUE(view.GetStencilLayer()->isVisible());
  EXPECT_TRUE(view.GetCatchLayer()->isTouchEnabled()) << "the catch layer blocks touches either way";
}

TEST_F(GuideViewTest, TheSkipImageStandsAtTheChosenSide) {
  struct Case {
    std::optional<std::string> side;
    Vec2 anchor, pos;
  };
  const float w = GlobalData::screen_w;
  // With no side or "right" the image stands 50 in from the right edge, anchored at its right
  // corner so that it grows inwards. "left" and "top" both give (50, 50) with the left corner as
  // anchor.
  for (const Case& c : {Case{std::nullopt, {1, 0}, {w - 50, 50}}, Case{"right", {1, 0}, {w - 50, 50}},
                        Case{"left", {0, 0}, {50, 50}}, Case{"top", {0, 0}, {50, 50}}}) {
    FunctionGuideStepCfg s = MakeStep("up");
    s.is_jump = true;
    s.jump_pos = c.side;
    view.Open(&s);
    // The small rectangle near the corner shows that the image's place depends on the screen and
    // not on the target.
    view.SetCenterRect(10, 10, 10, 10);
    EXPECT_TRUE(view.GetJumpImage()->isVisible());
    EXPECT_EQ(view.GetJumpImage()->getAnchorPoint(), c.anchor) << c.side.value_or("(none)");
    EXPECT_EQ(view.GetJumpImage()->getPosition(), c.pos) << c.side.value_or("(none)");
  }
  // Opened over the last case without a close, so the image already on show has to be hidden
  // again.
  FunctionGuideStepCfg no_jump = MakeStep("up");
  view.Open(&no_jump);
  EXPECT_FALSE(view.GetJumpImage()->isVisible());
}

TEST_F(GuideViewTest, AfterACloseTheNextOpenBuildsEverythingAgain) {
  const FunctionGuideStepCfg s = MakeStep("up");
  view.Open(&s);
  EXPECT_TRUE(view.IsOpen());
  EXPECT_EQ(view.GetRoot()->getLocalZOrder(), COMMON_CONSTS::ZORDER_GUIDE);
  // A NodeRef and not a plain pointer, because it turns empty when the node is destroyed and can
  // still be tested afterwards.
  NodeRef old_root = view.GetRoot();
  view.Close();
  EXPECT_FALSE(view.IsOpen());
  // If the direction outlived the close, the next "up" would count as unchanged and the new nodes
  // would never be laid out.
  EXPECT_EQ(view.GetArrowDirection(), "");
  Step(0);
  view.Open(&s);
  EXPECT_TRUE(view.IsOpen());
  EXPECT_FALSE(old_root) << "the old root is gone";
  // The count belongs to the view and not to the overlay's nodes, so it goes on from 1 to 2 across
  // the close.
  EXPECT_EQ(view.GetArrowLayoutCount(), 2) << "the same direction is laid out again on a new overlay";
  EXPECT_NE(view.GetRing(), nullptr);
}

}  // namespace
