#include <gtest/gtest.h>

#include "platform/host/image_source.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "support/net_temp_dir.h"
#include "support/platform_host.h"

namespace {

using RenderTest = PlatformTestHost;

TEST_F(RenderTest, SnapshotShowsTheRedBoxWhereItIsAndReadableText) {
  SetStageSize(320, 200);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  auto box = Layout::create();
  box->setAnchorPoint({0, 0});
  box->setContentSize({40, 30});
  box->setPosition(20, 10);
  box->setBackGroundColor({255, 0, 0});
  ui().addChild(std::move(box));
  auto label = Label::create("背包已满", 24);
  label->setAnchorPoint({0, 0});
  label->setPosition(150, 120);
  Label* l = ui().addChild(std::move(label));
  Step(1.0 / 60);

  EXPECT_EQ(soft->PixelAt(21, 11), 0xFF0000FFu);
  EXPECT_EQ(soft->PixelAt(59, 39), 0xFF0000FFu);
  EXPECT_EQ(soft->PixelAt(60, 25), 0x000000FFu);  // right edge is outside
  EXPECT_EQ(soft->PixelAt(40, 40), 0x000000FFu);
  int lit = 0;
  Size s = l->getContentSize();
  for (int y = 120; y < 120 + static_cast<int>(s.height); ++y)
    for (int x = 150; x < 150 + static_cast<int>(s.width); ++x)
      if ((soft->PixelAt(x, y) >> 8) != 0) ++lit;
  EXPECT_GT(lit, 50) << "the text region is empty";

  // A folder of this run's own: the suite runs its programs side by side.
  TempDir dir;
  const std::string file = dir.path() + "/snapshot.png";
  ASSERT_TRUE(soft->SavePng(file));
  ImageData back;
  std::string reason;
  ASSERT_TRUE(DecodePngFile(file, back, reason)) << reason;
  EXPECT_EQ(back.width, 320);
  EXPECT_EQ(back.height, 200);
}

// A label that fits its text is as wide as the text's estimate, which a font's digits may exceed:
// its line is drawn whole, nothing below it; a label of a fixed width still wraps inside it.
TEST_F(RenderTest, ALabelThatFitsItsTextStaysOnOneLineAndAFixedWidthWraps) {
  SetStageSize(400, 200);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  if (!soft->TextAvailable()) GTEST_SKIP() << "no font here";
  director().SetRenderer(std::move(owned));
  // Lit pixels in the rows from `top` (screen, from the top) down to `bottom`.
  auto lit_rows = [&](int left, int top, int bottom) {
    int lit = 0;
    for (int row = top; row < bottom; ++row)
      for (int x = left; x < left + 300; ++x)
        if ((soft->PixelAt(x, 200 - 1 - row) >> 8) != 0) ++lit;
    return lit;
  };
  struct Case {
    const char* text;
    float fixed_width;  // 0: the label fits its text
    bool wraps;
  };
  for (const Case& c : {Case{"1200888", 0, false}, Case{"积分：1200", 0, false}, Case{"1200888 1200888", 40, true}}) {
    ui().removeAllChildren();
    auto label = Label::create(c.text, 18);
    label->setAnchorPoint({0, 1});
    label->setPosition(20, 180);  // its top 20 px below the stage's top
    if (c.fixed_width > 0) label->setDimensions(c.fixed_width, 0);
    const float one_line = LineHeight(18);
    ui().addChild(std::move(label));
    Step(1.0 / 60);
    EXPECT_GT(lit_rows(20, 20, 20 + static_cast<int>(one_line)), 20) << c.text;
    const int below = lit_rows(20, 20 + static_cast<int>(one_line) + 2, 200);
    if (c.wraps) EXPECT_GT(below, 0) << c.text;
    else EXPECT_EQ(below, 0) << c.text;
  }
}

TEST_F(RenderTest, ClippingOpacityAndPlaceholderBoxes) {
  SetStageSize(100, 100);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  auto clip = Layout::create();
  clip->setAnchorPoint({0, 0});
  clip->setContentSize({50, 50});
  clip->setClippingEnabled(true);
  Layout* c = ui().addChild(std::move(clip));
  auto d = DrawNode::create();
  d->drawSolidRect({0, 0}, {100, 100}, {0, 255, 0, 255});
  d->setOpacity(128);
  c->addChild(std::move(d));
  auto img = ImageView::create("res/xui/none.png");
  img->setPosition(75, 75);
  ui().addChild(std::move(img));
  Step(1.0 / 60);
  uint32_t inside = soft->PixelAt(10, 10);
  EXPECT_NEAR(static_cast<int>((inside >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(soft->PixelAt(60, 10), 0x000000FFu);  // clipped away
  EXPECT_NE(soft->PixelAt(75, 75), 0x000000FFu);  // the placeholder box is drawn
}

// A stand-in drawn straight from a draw command: its frame lies inside the box on all four edges
// without holes (a box the size of the screen shows a whole frame); the image's name is drawn
// only while names are switched on for review, small in the top-left corner, so the middle stays
// free for a widget's own text.
TEST_F(RenderTest, AStandInsFrameLiesInsideTheBoxAndItsNameShowsOnlyForReview) {
  constexpr int kW = 240, kH = 100;
  SoftwareRenderer soft;
  DrawList list;
  DrawCommand box;
  box.kind = DrawCommand::Kind::Image;
  box.local = Rect(0, 0, kW, kH);
  box.color = Color4B{255, 255, 255, 255};
  box.text = "login_bg_placeholder_name";
  list.commands.push_back(box);
  DrawCommand line;  // a straight line long enough for rounding to drop pixels
  line.kind = DrawCommand::Kind::Line;
  line.from = Vec2(0, 50);
  line.to = Vec2(kW, 50);
  line.color = Color4B{255, 0, 0, 255};
  list.commands.push_back(line);
  soft.Render(list, kW, kH);

  const uint32_t frame = soft.PixelAt(0, 0);
  const uint32_t fill = soft.PixelAt(kW / 2, 30);
  EXPECT_NE(frame, fill);
  for (int x = 0; x < kW; ++x) {
    EXPECT_EQ(soft.PixelAt(x, 0), frame) << "bottom edge at " << x;
    EXPECT_EQ(soft.PixelAt(x, kH - 1), frame) << "top edge at " << x;
    EXPECT_EQ(soft.PixelAt(x, 50), 0xFF0000FFu) << "line at " << x;
  }
  for (int y = 0; y < kH; ++y) {
    if (y == 50) continue;  // the line crosses here
    EXPECT_EQ(soft.PixelAt(0, y), frame) << "left edge at " << y;
    EXPECT_EQ(soft.PixelAt(kW - 1, y), frame) << "right edge at " << y;
  }
  auto name_pixels = [&] {
    int lit = 0;
    for (int y = 1; y < kH - 1; ++y)
      for (int x = 1; x < kW - 1; ++x) {
        if (y == 50 || soft.PixelAt(x, y) == fill) continue;
        ++lit;
        EXPECT_GE(y, kH - 20) << "name pixel low in the box at " << x << "," << y;
        EXPECT_LT(x, kW / 2 + 40) << "name pixel off the corner at " << x << "," << y;
      }
    return lit;
  };
  EXPECT_EQ(name_pixels(), 0) << "a name drawn while names are off";
  if (!soft.TextAvailable()) GTEST_SKIP() << "no font here";
  SetShowImageNames(true);
  soft.Render(list, kW, kH);
  SetShowImageNames(false);
  EXPECT_GT(name_pixels(), 20) << "no name drawn for review";
}

TEST_F(RenderTest, FontThatCannotBeOpenedLogsOnceAndDrawsNoText) {
  SetStageSize(100, 60);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  auto label = Label::create("abc", 20, "/nonexistent/font.ttf");
  label->setPosition(50, 30);
  ui().addChild(std::move(label));
  RunFrames(3);
  EXPECT_EQ(LogCount("cannot open font /nonexistent/font.ttf"), 1u);
  EXPECT_EQ(soft->PixelAt(50, 30), 0x000000FFu);
}

}  // namespace

namespace {

// A red backdrop under a clipping node whose stencil is a 20 x 20 box at (40, 40).
class ClipRenderTest : public PlatformTestHost {
 public:
  SoftwareRenderer* Stage(bool inverted, float threshold) {
    SetStageSize(120, 100);
    auto owned = std::make_unique<SoftwareRenderer>();
    SoftwareRenderer* soft = owned.get();
    director().SetRenderer(std::move(owned));
    auto stencil = Layout::create();
    stencil->setAnchorPoint({0, 0});
    stencil->setContentSize({20, 20});
    stencil->setPosition(40, 40);
    stencil->setBackGroundColor({0, 255, 0});
    auto clip = ClippingNode::create(std::move(stencil));
    clip->setInverted(inverted);
    clip->setAlphaThreshold(threshold);
    auto red = Layout::create();
    red->setAnchorPoint({0, 0});
    red->setContentSize({120, 100});
    red->setBackGroundColor({255, 0, 0});
    clip->addChild(std::move(red));
    ui().addChild(std::move(clip));
    Step(1.0 / 60);
    return soft;
  }
};

TEST_F(ClipRenderTest, TheStencilCutsTheChildrenAndIsNeverDrawnItself) {
  struct Case {
    const char* what;
    bool inverted;
    float threshold;
    uint32_t inside, outside;
  };
  for (const Case& c : {Case{"inverted: a hole where the stencil draws", true, 0, 0x000000FFu, 0xFF0000FFu},
                        Case{"plain: only where the stencil draws", false, 0, 0xFF0000FFu, 0x000000FFu},
                        Case{"inverted, nothing passes the threshold", true, 1, 0xFF0000FFu, 0xFF0000FFu}}) {
    ui().removeAllChildren();
    SoftwareRenderer* soft = Stage(c.inverted, c.threshold);
    EXPECT_EQ(soft->PixelAt(50, 50), c.inside) << c.what;
    EXPECT_EQ(soft->PixelAt(10, 10), c.outside) << c.what;
    EXPECT_NE(soft->PixelAt(41, 41), 0x00FF00FFu) << c.what << ": the stencil itself is not drawn";
  }
}

}  // namespace
