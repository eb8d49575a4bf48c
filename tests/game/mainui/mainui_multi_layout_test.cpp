// The HUD layer node: three layers that act as one node, the opacity rule, one action copy per
// layer, the press feedback, and the layering of pictures, labels and effects across parts.
#include <gtest/gtest.h>

#include "game/mainui/mainui_multi_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "support/platform_host.h"

namespace {

class MultiLayoutTest : public PlatformTestHost {
 protected:
  MultiLayoutTest() { root.CreateByParent(&ui()); }
  ~MultiLayoutTest() override { root.removeFromParent(); }
  std::vector<Layout*> Layers(const MainuiMultiLayout& m) {
    std::vector<Layout*> out;
    for (Layout* l : {m.TextureLayout(), m.TextLayout(), m.EffectLayout()})
      if (l) out.push_back(l);
    return out;
  }
  MainuiMultiLayout root;
};

TEST_F(MultiLayoutTest, CreationFormsPlaceTheLayers) {
  // The root: three siblings under one node, texture below text below effect.
  ASSERT_EQ(Layers(root).size(), 3u);
  EXPECT_EQ(root.TextureLayout()->getParent(), &ui());
  EXPECT_EQ(root.TextureLayout()->getLocalZOrder(), 1);
  EXPECT_EQ(root.TextLayout()->getLocalZOrder(), 2);
  EXPECT_EQ(root.EffectLayout()->getLocalZOrder(), 3);
  EXPECT_EQ(root.EffectLayout()->getTag(), 3);
  EXPECT_EQ(root.TextureLayout()->getAnchorPoint(), Vec2(0.5f, 0.5f));

  auto child = MainuiMultiLayout::CreateMultiLayout(10, 20, {1, 0}, {30, 40}, &root, 7);
  for (Layout* l : Layers(*child)) {
    EXPECT_EQ(l->getLocalZOrder(), 7);
    EXPECT_EQ(l->getPosition(), Vec2(10, 20));
    EXPECT_EQ(l->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(l->getContentSize(), Size(30, 40));
  }
  EXPECT_EQ(child->TextureLayout()->getParent(), root.TextureLayout());
  EXPECT_EQ(child->TextLayout()->getParent(), root.TextLayout());
  EXPECT_EQ(child->EffectLayout()->getParent(), root.EffectLayout());

  // A bundle made under one layer keeps all three layers there.
  MainuiMultiLayout group;
  group.CreateByParent(root.EffectLayout(), 5);
  for (Layout* l : Layers(group)) EXPECT_EQ(l->getParent(), root.EffectLayout());
  EXPECT_EQ(group.TextureLayout()->getLocalZOrder(), 6);
}

TEST_F(MultiLayoutTest, HalfBundleWithoutTextAndEffectActsOnItsTextureLayerAlone) {
  MainuiMultiLayout half;
  half.CreateHalf(&root, false, false);
  EXPECT_EQ(half.TextLayout(), nullptr);
  EXPECT_EQ(half.EffectLayout(), nullptr);
  ASSERT_NE(half.TextureLayout(), nullptr);
  EXPECT_EQ(half.AnyLayout(), half.TextureLayout());
  half.setPosition(50, 60);
  half.setScale(2);
  half.setOpacity(0);  // fully transparent hides
  half.setOpacity(100);
  half.FadeOut(1);
  Advance(1);
  EXPECT_EQ(half.getPosition(), Vec2(50, 60));
  EXPECT_FLOAT_EQ(half.getScale(), 2);
  EXPECT_EQ(half.getOpacity(), 0);
  EXPECT_TRUE(half.isVisible());
  EXPECT_EQ(root.TextLayout()->getChildrenCount(), 0u);
  EXPECT_EQ(root.EffectLayout()->getChildrenCount(), 0u);
  EXPECT_EQ(half.getChildren().size(), 0u);
  // A half bundle with a text layer has two.
  MainuiMultiLayout with_text;
  with_text.CreateHalf(&root, true, false);
  EXPECT_NE(with_text.TextLayout(), nullptr);
  EXPECT_EQ(with_text.EffectLayout(), nullptr);
}

TEST_F(MultiLayoutTest, OpacityHidesAtZeroButNeverShowsAHiddenBundle) {
  auto m = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {10, 10}, &root);
  struct Step {
    const char* what;
    int visible;  // -1: no setVisible
    int opacity;
    bool shown;
  };
  const Step steps[] = {
      {"transparent", -1, 0, false},
      {"opaque again", -1, 255, true},
      {"hidden by setVisible", 0, 255, false},
      {"half transparent while hidden", -1, 128, false},
      {"shown again", 1, 128, true},
  };
  for (const Step& s : steps) {
    if (s.visible >= 0) m->setVisible(s.visible == 1);
    m->setOpacity(s.opacity);
    for (Layout* l : Layers(*m)) {
      EXPECT_EQ(l->isVisible(), s.shown) << s.what;
      EXPECT_EQ(l->getOpacity(), s.opacity) << s.what;
    }
  }
}

TEST_F(MultiLayoutTest, PressSlideOffAndBackReleaseEndsAtRestWithOneClick) {
  auto m = MainuiMultiLayout::CreateMultiLayout(300, 300, {0.5f, 0.5f}, {100, 100}, &root);
  m->setScale(1.5f);
  int clicks = 0;
  m->AddClickEventListener([&] { ++clicks; });
  TouchDown(300, 300);
  for (Layout* l : Layers(*m)) EXPECT_FLOAT_EQ(l->getScale(), 1.6f);
  TouchMove(600, 600);  // off the button
  EXPECT_FLOAT_EQ(m->getScale(), 1.5f);
  TouchMove(305, 300);  // back on
  EXPECT_FLOAT_EQ(m->getScale(), 1.6f);
  TouchUp(305, 300);
  for (Layout* l : Layers(*m)) EXPECT_FLOAT_EQ(l->getScale(), 1.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(m->TouchCount(), 0);
  // Released outside: rest scale, no click.
  TouchDown(300, 300);
  TouchMove(600, 600);
  TouchUp(600, 600);
  EXPECT_FLOAT_EQ(m->getScale(), 1.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(m->TouchCount(), 0);
  // No texture layer: nothing to click.
  MainuiMultiLayout none;
  none.AddClickEventListener([&] { ++clicks; });
}

TEST_F(MultiLayoutTest, MoveOverARunningMoveEndsAllLayersAtOnePoint) {
  auto m = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {10, 10}, &root);
  m->MoveTo(1, 100, 0);
  Advance(0.5);
  m->MoveTo(0.2, 50, 50);
  for (Layout* l : Layers(*m)) EXPECT_EQ(l->getNumberOfRunningActions(), 1u);
  Advance(0.3);
  for (Layout* l : Layers(*m)) EXPECT_EQ(l->getPosition(), Vec2(50, 50));
  Advance(1);
  for (Layout* l : Layers(*m)) EXPECT_EQ(l->getPosition(), Vec2(50, 50)) << "the first move stays stopped";
  // runAction gives every layer its own copy.
  m->runAction(*MoveBy::create(0.1, Vec2(10, 0)));
  Advance(0.1);
  for (Layout* l : Layers(*m)) EXPECT_EQ(l->getPosition(), Vec2(60, 50));
  m->MoveBy(0.1, 0, -50);
  Advance(0.1);
  EXPECT_EQ(m->getPosition(), Vec2(60, 0));
}

TEST_F(MultiLayoutTest, LabelsLieAboveEveryPictureOfEveryPart) {
  // Part A: a picture at a high z-order; part B: a label at z 0; part C, made later, another
  // picture even higher.
  auto a = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {100, 100}, &root, 50);
  a->TextureLayout()->addChild(ImageView::create("a.png"), 100);
  auto b = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {100, 100}, &root, 0);
  b->TextLayout()->addChild(Label::create("label", 20));
  auto c = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {100, 100}, &root, 999);
  c->TextureLayout()->addChild(ImageView::create("c.png"), 999);
  DrawList list;
  ui().visit(list, AffineTransform{}, 255, false, nullptr);
  int last_image = -1, first_text = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list.commands[i].kind == DrawCommand::Kind::Image) last_image = static_cast<int>(i);
    if (list.commands[i].kind == DrawCommand::Kind::Text && first_text < 0) first_text = static_cast<int>(i);
  }
  ASSERT_GE(last_image, 0);
  ASSERT_GE(first_text, 0);
  EXPECT_GT(first_text, last_image);
  // removeFromParent empties and drops every layer.
  c->removeFromParent();
  EXPECT_EQ(c->AnyLayout(), nullptr);
}

}  // namespace
