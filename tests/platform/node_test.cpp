#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/platform_host.h"

namespace {

using NodeTest = PlatformTestHost;

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

std::unique_ptr<Node> Box(float w, float h, Vec2 pos, Vec2 anchor = {0, 0}) {
  auto n = Node::create();
  n->setContentSize({w, h});
  n->setAnchorPoint(anchor);
  n->setPosition(pos);
  return n;
}

TEST_F(NodeTest, NestedScaledRotatedSpaceConversionRoundTrips) {
  Node* outer = ui().addChild(Box(200, 100, {300, 200}, {0.5f, 0.5f}));
  outer->setScale(2);
  Node* inner = outer->addChild(Box(40, 20, {100, 50}, {0.5f, 0.5f}));
  inner->setRotation(90);  // clockwise
  // outer's local (100,50) is its centre, which sits at (300,200) on screen.
  ExpectNear(outer->convertToWorldSpace({100, 50}), {300, 200});
  // inner's centre (20,10) lands on outer's (100,50) -> screen (300,200).
  ExpectNear(inner->convertToWorldSpace({20, 10}), {300, 200});
  // Going along inner's +x turns clockwise: screen -y, twice as long (outer scale 2).
  ExpectNear(inner->convertToWorldSpace({30, 10}), {300, 180});
  Vec2 p{287, 213};
  ExpectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
}

TEST_F(NodeTest, HitTestFollowsScaleRotationAndIsHalfOpen) {
  Node* n = ui().addChild(Box(100, 50, {100, 100}));
  struct Case {
    float scale, rot;
    Vec2 p;
    bool hit;
  } cases[] = {
      {1, 0, {100, 100}, true},  {1, 0, {199.9f, 149.9f}, true}, {1, 0, {200, 120}, false},
      {2, 0, {290, 190}, true},  {2, 0, {301, 120}, false},      {1, 90, {120, 60}, true},
      {1, 90, {120, 120}, false}, {0, 0, {100, 100}, false},
  };
  for (auto& c : cases) {
    n->setScale(c.scale);
    n->setRotation(c.rot);
    EXPECT_EQ(n->hitTest(c.p), c.hit) << "scale " << c.scale << " rot " << c.rot << " at " << c.p.x << "," << c.p.y;
  }
}

TEST_F(NodeTest, EqualZOrderKeepsArrivalAndReapplyingBringsToFront) {
  Node* a = ui().addChild(Node::create(), 5, 1);
  Node* b = ui().addChild(Node::create(), 5, 2);
  Node* c = ui().addChild(Node::create(), 5, 3);
  ui().addChild(Node::create(), 9, 4);
  ui().addChild(Node::create(), -1, 5);
  auto tags = [&] {
    std::vector<int> t;
    for (auto& k : ui().getChildren()) t.push_back(k->getTag());
    return t;
  };
  EXPECT_EQ(tags(), (std::vector<int>{5, 1, 2, 3, 4}));
  a->setLocalZOrder(5);
  EXPECT_EQ(tags(), (std::vector<int>{5, 2, 3, 1, 4}));
  c->setLocalZOrder(5);
  b->setLocalZOrder(5);
  EXPECT_EQ(tags(), (std::vector<int>{5, 1, 3, 2, 4}));
  EXPECT_EQ(ui().getChildByTag(3), c);
}

TEST_F(NodeTest, RefEmptiesWhenNodeGoesAndDetachKeepsActions) {
  Node* n = ui().addChild(Box(10, 10, {0, 0}));
  n->setName("mover");
  NodeRef ref(n);
  n->runAction(MoveBy::create(1.0, {100, 0}));
  Advance(0.5);
  std::unique_ptr<Node> held = n->detachFromParent();
  EXPECT_EQ(ui().getChildByName("mover"), nullptr);
  Node* up = scene().AddToRenderGroup(std::move(held), GRQ_UI_UP);
  Advance(0.5);
  EXPECT_NEAR(up->getPositionX(), 100, 1e-3);
  EXPECT_EQ(ref.get(), up);
  up->removeFromParent();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(ref);
}

TEST_F(NodeTest, OpacityCascadesAndChildRefsEmptyWithParent) {
  Node* p = ui().addChild(Node::create());
  Node* c = p->addChild(Node::create());
  p->setOpacity(128);
  c->setOpacity(128);
  EXPECT_EQ(c->getDisplayedOpacity(), 64);
  NodeRef child(c);
  p->removeFromParent();
  EXPECT_EQ(child.get(), nullptr);
}

TEST_F(NodeTest, AddChildRefusesCycles) {
  Node* p = ui().addChild(Node::create());
  Node* c = p->addChild(Node::create());
  std::unique_ptr<Node> owned = p->detachFromParent();
  c->addChild(std::move(owned));
  EXPECT_TRUE(LogHas("cannot become a child of itself"));
}

TEST_F(NodeTest, LabelSizeWrapsChineseTextInItsBox) {
  auto l = Label::create("你好世界ab", 20);
  // a and b as wide as in the default font (0.53 and 0.59 of the size, up to whole points).
  EXPECT_FLOAT_EQ(l->getContentSize().width, 4 * 20 + 11 + 12);
  l->setDimensions(50, 0);
  EXPECT_EQ(l->getLineCount(), 3u);  // 你好 / 世界 / ab
  EXPECT_FLOAT_EQ(l->getContentSize().width, 50);
}

// A label measures its text without splitting it: lines and width as WrapText's lines give them.
TEST_F(NodeTest, LabelMeasuresAsWrapTextSplits) {
  struct Case {
    const char* text;
    float box_width;
  };
  const Case cases[] = {{"", 0},          {"ab", 0},           {"a\n", 0},          {"\n\n你", 0},
                        {"你好\nabcdef", 0}, {"你好世界ab", 50},  {"ab\n你好世界", 30}, {"长长长长长长", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto l = Label::create(c.text, 20);
    l->setDimensions(c.box_width, 0);
    const std::vector<std::string> lines = WrapText(c.text, 20, c.box_width);
    EXPECT_EQ(l->getLineCount(), std::string_view(c.text).empty() ? 0u : lines.size());
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, EstimateTextWidth(line, 20));
    EXPECT_FLOAT_EQ(l->getContentSize().width, c.box_width > 0 ? c.box_width : widest);
    EXPECT_FLOAT_EQ(l->getContentSize().height, LineHeight(20) * static_cast<float>(l->getLineCount()));
  }
}

// A wrapped line never starts with a closing mark: the character before it goes down with it,
// in a label's drawn lines as in WrapText's, while the line above keeps one character.
TEST_F(NodeTest, WrappingKeepsClosingMarksAfterTheirCharacter) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"提问题。", 60, {"提问", "题。"}},            // "。" would start line 2 alone
      {"你好！」再见", 60, {"你", "好！」", "再见"}},  // a mark before the mark goes down too
      {"你。", 20, {"你", "。"}},                      // the line keeps its one character
      {"你好，世界", 60, {"你好，", "世界"}},          // the mark fits: nothing moves
      {"ab\n。c", 40, {"ab", "。c"}},                 // after a break of the text's own: as written
      {"100%", 35, {"10", "0%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrapText(c.text, 20, c.width), c.lines);
    auto l = Label::create(c.text, 20);
    l->setDimensions(c.width, 0);
    std::string joined;
    for (const std::string& line : c.lines) joined += (joined.empty() ? "" : "\n") + line;
    EXPECT_EQ(l->getShownString(), joined);
    EXPECT_EQ(l->getLineCount(), c.lines.size());
  }
}

TEST_F(NodeTest, MissingImageIsPlaceholderOfDeclaredOrDefaultSize) {
  textures().DeclareSize("res/xui/common/btn_106.png", 120, 48);
  auto a = Sprite::create("res/xui/common/btn_106.png");
  auto b = Sprite::create("btn_106");
  EXPECT_EQ(a->getContentSize(), Size(120, 48));
  EXPECT_EQ(b->getContentSize(), Size(kDefaultPlaceholderSize, kDefaultPlaceholderSize));
  EXPECT_TRUE(a->getTexture()->placeholder);
  EXPECT_EQ(textures().GetPlaceholderCount(), 2);
}

}  // namespace
