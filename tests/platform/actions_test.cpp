/*
 * Checks how timed actions change a scene node while the test moves the clock by hand. The tests
 * hang nodes under the UI root, start actions on them, advance the time and read position, scale,
 * opacity or the number of running actions at chosen moments. The tree owns the nodes, so a raw
 * pointer is good only until its node is removed; tests that destroy a node watch it through a
 * NodeRef made beforehand. Later tests build actions by name through the shared registry and turn
 * nodes with the orbit camera.
 */
#include <gtest/gtest.h>

#include "platform/scene/action_registry.h"
#include "platform/scene/actions.h"
#include "platform/scene/orbit_camera.h"
#include "support/platform_host.h"

namespace {

using ActionsTest = PlatformTestHost;

// Halfway through, 0.15 of 0.3 seconds, the scale is 0.5. The step that reaches the end must both
// land on the target and retire the action, so nothing is left running.
TEST_F(ActionsTest, ScaleFromZeroToOneOverPointThreeSecondsEndsExactly) {
  Node* n = ui().addChild(Node::create());
  n->setScaleX(0);
  n->runAction(ScaleTo::create(0.3, 1.f, 1.f));
  Advance(0.15);
  EXPECT_NEAR(n->getScaleX(), 0.5, 1e-3);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  Advance(0.15);
  EXPECT_FLOAT_EQ(n->getScaleX(), 1.f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceOfDelayShowDelayMoveRunsOnTime) {
  // The floating-notice pattern: hidden, shown after d, then moved.
  Node* n = ui().addChild(Node::create());
  n->setVisible(false);
  // On the clock, the node shows at 0.2, the move begins at 0.7 and ends at 1.0.
  n->runAction(Sequence::make(DelayTime::create(0.2), Show::create(), DelayTime::create(0.5),
                              MoveBy::create(0.3, {20, 30})));
  Advance(0.19);
  EXPECT_FALSE(n->isVisible());
  Advance(0.01);
  EXPECT_TRUE(n->isVisible());
  Advance(0.5);
  // At 0.7 the second delay has just ended and the move has had no time yet. Another 0.15 is half
  // of the move, hence 15 of the 30 points.
  EXPECT_EQ(n->getPosition(), Vec2(0, 0));
  Advance(0.15);
  EXPECT_NEAR(n->getPositionY(), 15, 1e-3);
  Advance(0.15);
  EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
}

TEST_F(ActionsTest, CompositesCountCallsExactly) {
  Node* n = ui().addChild(Node::create());
  int calls = 0;
  // The calls fall at 0.1, 0.2 and 0.3, so two have happened by 0.25 and the count then stays at
  // three however much time follows.
  n->runAction(Repeat::create(Sequence::make(DelayTime::create(0.1), CallFunc::create([&] { ++calls; })), 3));
  n->runAction(Spawn::make(FadeOut::create(0.2), RotateBy::create(0.4, 90)));
  Advance(0.25);
  EXPECT_EQ(calls, 2);
  // The parts of a spawn end on their own: the fade is over at 0.2 while the turn goes on to 0.4.
  EXPECT_EQ(n->getOpacity(), 0);
  Advance(1.0);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(n->getRotation(), 90, 1e-3);
  int forever = 0;
  n->runAction(RepeatForever::create(Sequence::make(DelayTime::create(0.5), CallFunc::create([&] { ++forever; }))));
  Advance(2.0);
  // Calls come at 0.5, 1.0, 1.5 and 2.0; the one that falls exactly on the end of the advance
  // counts.
  EXPECT_EQ(forever, 4);
}

TEST_F(ActionsTest, ActionStartedMidFrameCountsFromItsStart) {
  Node* n = ui().addChild(Node::create());
  Step(0.5);  // a long frame before the action exists
  n->runAction(MoveTo::create(1.0, {100, 0}));
  Step(0.5);
  // Had the long frame before the start been counted, the node would already stand at 100.
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
}

TEST_F(ActionsTest, CallbackThatStopsOrDestroysItsTargetIsSafe) {
  Node* a = ui().addChild(Node::create());
  Node* b = ui().addChild(Node::create());
  int after = 0;
  // The first callback stops the sequence it is running in, so the second must not be reached.
  a->runAction(Sequence::make(CallFunc::create([a] { a->stopAllActions(); }), CallFunc::create([&] { ++after; })));
  b->runAction(Sequence::make(DelayTime::create(0.1), CallFunc::create([b] { b->removeFromParent(); }),
                              MoveBy::create(1.0, {5, 5}), CallFunc::create([&] { ++after; })));
  // Made while the node still exists; it turns false once the node is destroyed, and `b` must not
  // be used after that.
  NodeRef rb(b);
  Advance(1.5);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(rb);
  EXPECT_EQ(director().GetActionManager().numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RemoveSelfWaitsForTheEndOfTheStep) {
  Node* n = ui().addChild(Node::create());
  NodeRef ref(n);
  n->runAction(Sequence::make(FadeOut::create(0.1), RemoveSelf::create()));
  // The fade ends and the node is removed within this one advance, so the reference is already
  // empty when it returns.
  Advance(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(ActionsTest, BezierFollowsTheCubicCurveAndEndsOnItsEnd) {
  // From (0, 0) over (0, 0) and (200, 100) to (400, 0): at half time the curve is at
  // 0.375 * c1 + 0.375 * c2 + 0.125 * end = (125, 37.5).
  Node* to = ui().addChild(Node::create());
  to->runAction(BezierTo::create(0.8, BezierConfig{{0, 0}, {200, 100}, {400, 0}}));
  // The relative form from (10, 10), with a move of its own running beside it: the two add up.
  Node* by = ui().addChild(Node::create());
  by->setPosition(10, 10);
  by->runAction(BezierBy::create(0.8, BezierConfig{{0, 0}, {200, 100}, {400, 0}}));
  by->runAction(MoveBy::create(0.8, {0, 40}));
  Advance(0.4);
  EXPECT_NEAR(to->getPositionX(), 125, 1e-3);
  EXPECT_NEAR(to->getPositionY(), 37.5, 1e-3);
  EXPECT_NEAR(by->getPositionX(), 135, 1e-3);
  // The start at 10, the curve's 37.5 and half of the other move's 40 add up to 67.5. An action
  // that set the position from its own start alone would wipe out the other's share.
  EXPECT_NEAR(by->getPositionY(), 10 + 37.5 + 20, 1e-3);
  Advance(0.4);
  EXPECT_EQ(to->getPosition(), Vec2(400, 0));
  EXPECT_NEAR(by->getPositionX(), 410, 1e-3);
  EXPECT_NEAR(by->getPositionY(), 50, 1e-3);
  EXPECT_EQ(to->getNumberOfRunningActions(), 0u);
  // A copy starts from wherever its own node stands.
  Node* copy = ui().addChild(Node::create());
  copy->setPosition(400, 300);
  copy->runAction(BezierTo::create(0.8, BezierConfig{{0, 0}, {200, 100}, {400, 0}})->clone());
  Advance(0.8);
  EXPECT_EQ(copy->getPosition(), Vec2(400, 0));
}

TEST_F(ActionsTest, RegistryBuildsFreshCopiesOrNothing) {
  EXPECT_EQ(CreateActionByName("no_such_action"), nullptr);
  Node* a = ui().addChild(Node::create());
  Node* b = ui().addChild(Node::create());
  a->runAction(CreateActionByName("fade_out"));
  Advance(0.15);
  // Started 0.15 later than the first, so when the first has faded out completely this one must
  // still be partly visible. One action object shared by both nodes could not keep two separate
  // progresses.
  b->runAction(CreateActionByName("fade_out"));
  Advance(0.15);
  EXPECT_EQ(a->getOpacity(), 0);
  EXPECT_GT(b->getOpacity(), 0);
  // What is registered is a function that makes the action, so each request by name can get its
  // own.
  ActionRegistry::Get().Register("test_move", [] { return MoveBy::create(0.1, {1, 0}); });
  a->runAction(CreateActionByName("test_move"));
  Advance(0.1);
  EXPECT_NEAR(a->getPositionX(), 1, 1e-4);
}

}  // namespace

namespace orbit_test {

using OrbitCameraTest = PlatformTestHost;

// A turn about the vertical axis is drawn as a horizontal squeeze by the angle's cosine; the end
// state stays, and the turn's time is exactly its duration.
TEST_F(OrbitCameraTest, TheTurnSqueezesByTheCosineAndEndsOnTime) {
  Node* n = ui().addChild(Node::create());
  // A scale other than 1 shows that the squeeze multiplies the node's own scale instead of
  // replacing it.
  n->setScale(2);
  n->runAction(OrbitCamera::create(0.3, 1, 0, 0, -80, 0, 0));
  struct Case {
    double advance;
    float angle;
    size_t running;
  };
  // The advances add up to 0, 0.15 and 0.3. At -40 degrees the width is 2 * 0.7660 = 1.532, and at
  // -80 it is 2 * 0.1736 = 0.347, which remains after the action has ended.
  for (const Case& c : {Case{0, 0, 1}, Case{0.15, -40, 1}, Case{0.15, -80, 0}}) {
    Advance(c.advance);
    EXPECT_NEAR(n->getScaleX(), 2 * OrbitCamera::Squeeze(c.angle), 1e-3) << c.angle;
    EXPECT_FLOAT_EQ(n->getScaleY(), 2) << c.angle;
    EXPECT_EQ(n->getNumberOfRunningActions(), c.running) << c.angle;
  }
  EXPECT_NEAR(OrbitCamera::Squeeze(0), 1, 1e-6);
  EXPECT_NEAR(OrbitCamera::Squeeze(40), 0.7660, 1e-4);
  EXPECT_NEAR(OrbitCamera::Squeeze(-80), 0.1736, 1e-4);
  // A vertical turn squeezes the height, and a copy turns as the original.
  Node* m = ui().addChild(Node::create());
  m->runAction(OrbitCamera::create(0.2, 1, 0, 0, 0, 0, 60)->clone());
  Advance(0.2);
  // The cosine of 60 degrees is 0.5, applied here to a height scale of 1.
  EXPECT_NEAR(m->getScaleY(), 0.5, 1e-3);
  EXPECT_FLOAT_EQ(m->getScaleX(), 1);
}

}  // namespace orbit_test
