// Stand-ins for missing images: the kind chosen for a node and its image's path, and what the
// software renderer draws for them (readable text over a button, a bar's fill at its
// percentage, the states of a button, the map's ground by tile, names only for review).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/host/animate_sprite.h"
#include "platform/host/game_map.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "support/platform_host.h"

namespace {

using StandInTest = PlatformTestHost;

Color4B ColorOf(uint32_t px) {
  return {static_cast<uint8_t>(px >> 24), static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8), 255};
}

TEST_F(StandInTest, TheKindComesFromTheNodeAndElseFromThePath) {
  auto cell = Layout::create();
  cell->setStandIn(StandIn::Cell);
  struct Case {
    const char* what;
    std::unique_ptr<Node> node;  // null: the path alone
    const char* path;
    StandIn want;
  };
  auto scale9 = [](const char* p) {
    auto v = ImageView::create(p);
    v->setScale9Enabled(true);
    return v;
  };
  auto hinted = [](const char* p, StandIn k) {
    auto s = Sprite::create(p);
    s->setStandIn(k);
    return s;
  };
  auto named = [](const char* p, const char* name) {
    auto s = Scale9Sprite::create(p);
    s->setName(name);
    return s;
  };
  Case cases[] = {
      {"selection named over a card's image", named("res/xui/f_mars/pet_cell_select.png", "img_select"),
       "res/xui/f_mars/pet_cell_select.png", StandIn::Frame},
      {"background named after its window", named("res/xui/common/img9_bg.png", "img9_choose_bg"),
       "res/xui/common/img9_bg.png", StandIn::Panel},
      {"button", Button::create("res/xui/common/btn_106.png"), "res/xui/common/btn_106.png", StandIn::Button},
      {"button with an opaque name", Button::create("res/xui/mainui/img_0026.png"), "res/xui/mainui/img_0026.png",
       StandIn::Button},
      {"button of an item's icon", Button::create("res/xui/item/1001.png"), "res/xui/item/1001.png", StandIn::Icon},
      {"button of an icon by name", Button::create("res/xui/mainui/icon_boss.png"), "res/xui/mainui/icon_boss.png",
       StandIn::Button},
      {"tab button", Button::create("res/xui/common/toggle_tab.png"), "res/xui/common/toggle_tab.png", StandIn::Tab},
      {"check box button", Button::create("res/xui/common/btn_check_bg.png"), "res/xui/common/btn_check_bg.png",
       StandIn::CheckBox},
      {"progress bar", LoadingBar::create("res/xui/mainui/img_0022.png"), "res/xui/mainui/img_0022.png", StandIn::Bar},
      {"9-slice background", Scale9Sprite::create("res/xui/common/img9_bg.png"), "res/xui/common/img9_bg.png",
       StandIn::Panel},
      {"9-slice image of an opaque name", scale9("res/xui/mainui/img_0031.png"), "res/xui/mainui/img_0031.png",
       StandIn::Panel},
      {"9-slice edit box", scale9("res/xui/common/img9_edit.png"), "res/xui/common/img9_edit.png", StandIn::EditBox},
      {"animation frame", AnimateSprite::create("res/effect/15.png", "effect_15"), "res/effect/15.png",
       StandIn::EffectFrame},
      {"figure the node asks for", hinted("res/npc/3/stand_4.png", StandIn::NpcFigure), "res/npc/3/stand_4.png",
       StandIn::NpcFigure},
      {"item icon", nullptr, "res/xui/item/1001.png", StandIn::Icon},
      {"icon by name", nullptr, "res/xui/mainui/icon_boss.png", StandIn::Icon},
      {"cell", nullptr, "res/xui/common/cell_bg.png", StandIn::Cell},
      {"quality frame over a cell", nullptr, "res/xui/common/quality_3.png", StandIn::Frame},
      {"progress track", nullptr, "res/xui/mainui/pro_bg_006.png", StandIn::Bar},
      {"panel", nullptr, "res/xui/mainui/task_bg.png", StandIn::Panel},
      {"star", nullptr, "res/xui/f_common/img_star_4.png", StandIn::Symbol},
      {"minus sign", nullptr, "res/xui/common/btn_minus.png", StandIn::Symbol},
      {"track the stars stand on", nullptr, "res/xui/f_common/img_star_bg.png", StandIn::Panel},
      {"tab", nullptr, "res/xui/common/toggle_page.png", StandIn::Tab},
      {"check box", nullptr, "res/xui/common/tick_bg.png", StandIn::CheckBox},
      {"effect sheet", nullptr, "res/effect_ui/3.png", StandIn::EffectFrame},
      {"nothing tells", nullptr, "res/xui/mainui/img_0026.png", StandIn::Unknown},
  };
  for (Case& c : cases) EXPECT_EQ(StandInName(ChooseStandIn(c.node.get(), c.path)), StandInName(c.want)) << c.what;

  // An image in an item cell whose name says nothing is the item's icon; outside a cell it is not.
  Node* in_cell = cell->addChild(Sprite::create("res/xui/common/bind_mark.png"));
  EXPECT_EQ(ChooseStandIn(in_cell, "res/xui/common/bind_mark.png"), StandIn::Icon);
  auto alone = Sprite::create("res/xui/common/bind_mark.png");
  EXPECT_EQ(ChooseStandIn(alone.get(), "res/xui/common/bind_mark.png"), StandIn::Unknown);
}

TEST_F(StandInTest, HuesAreStableDifferAmongNeighboursAndKeepWhiteTextReadable) {
  EXPECT_EQ(StandInHue("btn_106"), StandInHue("btn_106"));
  int differ = 0;
  const char* names[] = {"btn_106", "btn_107", "btn_108", "img_0026", "img_0022", "icon_boss", "task_bg", "exp_line"};
  for (const char* n : names) {
    differ += !(StandInHue(n) == StandInHue("btn_105"));
    EXPECT_GE(ContrastRatio(StandInHue(n), Color4B{255, 255, 255, 255}), 4.5) << n;
  }
  EXPECT_GE(differ, 5) << "neighbouring names should mostly get other hues";
}

// A button's title over its stand-in: the title's pixels are white and the fill around them
// keeps a contrast of 4.5:1 to white in every state of the button, and the states look
// different from each other.
TEST_F(StandInTest, ATitleOverItsButtonKeepsItsContrastInEveryState) {
  SetStageSize(400, 200);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  if (!soft->TextAvailable()) GTEST_SKIP() << "no font here";
  for (const char* name : {"btn_106", "btn_107", "btn_108", "btn_109", "btn_110", "btn_111"}) {
    const std::string path = std::string("res/xui/common/") + name + ".png";
    textures().DeclareSize(path, 160, 56);
    auto b = Button::create(path);
    b->setPosition(200, 100);
    b->setTitleText("确定");
    b->setTitleFontSize(26);
    b->setTitleColor(kWhite3B);
    Button* button = ui().addChild(std::move(b));
    uint32_t centre[3] = {};
    for (int state = 0; state < 3; ++state) {
      if (state == 1) TouchDown(200, 80);  // pressed
      if (state == 2) {
        TouchCancel(200, 80);
        button->setEnabled(false);
      }
      Step(1.0 / 60);
      // The fill: a point of the button beside the title.
      const Color4B fill = ColorOf(soft->PixelAt(140, 100));
      centre[state] = soft->PixelAt(140, 100);
      int text = 0;
      for (int y = 84; y < 116; ++y)
        for (int x = 170; x < 230; ++x) {
          const Color4B p = ColorOf(soft->PixelAt(x, y));
          if (p.r > 240 && p.g > 240 && p.b > 240) ++text;
        }
      EXPECT_GT(text, 20) << name << " state " << state << ": the white title is not drawn";
      EXPECT_GE(ContrastRatio(fill, Color4B{255, 255, 255, 255}), 4.5) << name << " state " << state;
    }
    EXPECT_NE(centre[0], centre[1]) << name << ": pressed looks like normal";
    EXPECT_NE(centre[0], centre[2]) << name << ": disabled looks like normal";
    EXPECT_NE(centre[1], centre[2]) << name << ": disabled looks like pressed";
    button->removeFromParent();
  }
}

TEST_F(StandInTest, ABarShowsItsTrackAndItsFillFromThePercentage) {
  SetStageSize(300, 100);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  textures().DeclareSize("res/xui/mainui/exp_line.png", 200, 20);
  auto bar = LoadingBar::create("res/xui/mainui/exp_line.png", 25);
  bar->setAnchorPoint({0, 0});
  bar->setPosition(50, 40);
  LoadingBar* b = ui().addChild(std::move(bar));
  Step(1.0 / 60);
  const uint32_t filled = soft->PixelAt(70, 50), track = soft->PixelAt(200, 50);
  EXPECT_NE(filled, track);
  EXPECT_NE(track, 0x000000FFu) << "the empty part of the bar shows its track";
  EXPECT_EQ(soft->PixelAt(95, 50), filled);   // within the first quarter
  EXPECT_EQ(soft->PixelAt(105, 50), track);  // past it
  b->setPercent(0);
  Step(1.0 / 60);
  EXPECT_EQ(soft->PixelAt(70, 50), track) << "an empty bar still shows its track";
  b->setDirection(LoadingBar::Direction::RIGHT);
  b->setPercent(25);
  Step(1.0 / 60);
  EXPECT_EQ(soft->PixelAt(240, 50), filled);
  EXPECT_EQ(soft->PixelAt(70, 50), track);
}

// A stand-in's shape is drawn once and kept: drawn again from what was kept, straight (pixel for
// pixel, blended four at a time), turned (the general pixel loop), twice as large (kept at its
// size on the screen) or at half opacity, it shows what its shape shows there, over the ground.
// Kinds without words: a stand-in's words are drawn at the font size of its size on the screen.
TEST_F(StandInTest, AKeptShapeDrawsLikeItsShapeStraightTurnedScaledAndFaded) {
  SetStageSize(400, 200);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  auto ground = DrawNode::create();
  ground->drawSolidRect({0, 0}, {400, 200}, {90, 140, 60, 255});
  ui().addChild(std::move(ground));
  textures().DeclareSize("res/xui/common/kept_shape.png", 60, 40);
  const uint32_t ground_px = [&] {
    Step(1.0 / 60);
    return soft->PixelAt(5, 5);
  }();
  for (StandIn kind : {StandIn::Cell, StandIn::Button, StandIn::Icon, StandIn::EditBox, StandIn::Unknown,
                       StandIn::Panel, StandIn::MonsterFigure}) {
    SCOPED_TRACE(StandInName(kind));
    auto add = [&](Vec2 at) {
      auto s = Sprite::create("res/xui/common/kept_shape.png");
      s->setStandIn(kind);
      s->setPosition(at);
      return ui().addChild(std::move(s));
    };
    Sprite* straight = add({60, 100});
    Sprite* turned = add({140, 100});
    turned->setRotation(360);
    Sprite* large = add({260, 100});
    large->setScale(2);
    Step(1.0 / 60);
    int shape = 0;
    for (int dy = -12; dy <= 12; dy += 3)
      for (int dx = -20; dx <= 20; dx += 4) {
        const uint32_t p = soft->PixelAt(60 + dx, 100 + dy);
        shape += p != ground_px;
        ASSERT_EQ(soft->PixelAt(140 + dx, 100 + dy), p) << "turned, at " << dx << "," << dy;
        // Twice as large samples its shape between the plain one's pixel centres: compared where
        // the plain one is alike all around.
        bool alike = true;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) alike = alike && soft->PixelAt(60 + dx + i, 100 + dy + j) == p;
        if (alike)
          ASSERT_EQ(soft->PixelAt(260 + 2 * dx, 100 + 2 * dy), p) << "twice as large, at " << dx << "," << dy;
      }
    EXPECT_GT(shape, 0) << "the shape shows over the ground";
    const uint32_t full = soft->PixelAt(60, 100);
    straight->setOpacity(128);
    Step(1.0 / 60);
    if (full != ground_px) {
      EXPECT_NE(soft->PixelAt(60, 100), full) << "half opacity shows the ground through";
      EXPECT_NE(soft->PixelAt(60, 100), ground_px) << "half opacity still shows the shape";
    }
    straight->removeFromParent();
    turned->removeFromParent();
    large->removeFromParent();
  }
}

// An image nobody sized is a small marker; an effect frame is a faint outline with nothing
// inside; the image's name shows only while names are switched on for review.
TEST_F(StandInTest, MarkersEffectFramesAndNamesOnlyForReview) {
  SetStageSize(200, 120);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  auto marker = ImageView::create("res/xui/mainui/img_0026.png");
  EXPECT_EQ(marker->getContentSize(), Size(kStandInMarkerSize, kStandInMarkerSize));
  // A 9-slice image or button keeps the size it was given when its image changes (a bag cell
  // changes its background after it is laid out); a plain image takes the new image's size when
  // that size is known, and keeps its own for a missing image nobody gave a size (it stands in
  // at the size of the image it replaces).
  auto cell_bg = ImageView::create("res/xui/common/cell_bg.png");
  cell_bg->setCapInsets(Rect(10, 10, 10, 10));
  cell_bg->setContentSize(Size(80, 80));
  cell_bg->loadTexture("res/xui/common/item_bg2.png");
  EXPECT_EQ(cell_bg->getContentSize(), Size(80, 80));
  auto wide = Button::create("res/xui/common/btn_106.png");
  wide->setScale9Enabled(true);
  wide->setContentSize(Size(140, 50));
  wide->loadTextures("res/xui/common/btn_107.png");
  EXPECT_EQ(wide->getContentSize(), Size(140, 50));
  marker->setContentSize(Size(80, 80));
  marker->loadTexture("res/xui/mainui/img_0027.png");
  EXPECT_EQ(marker->getContentSize(), Size(80, 80));
  textures().DeclareSize("res/xui/mainui/img_0028.png", 30, 20);
  marker->loadTexture("res/xui/mainui/img_0028.png");
  EXPECT_EQ(marker->getContentSize(), Size(30, 20));
  textures().DeclareSize("res/effect/15.png", 60, 60);
  auto effect = AnimateSprite::create("res/effect/15.png", "effect_15");
  effect->setPosition(50, 60);
  ui().addChild(std::move(effect));
  // An effect nobody sized (a glow put on a button) draws no marker of its own.
  auto glow = AnimateSprite::create("res/effect/16.png", "effect_16");
  glow->setPosition(10, 60);
  ui().addChild(std::move(glow));
  textures().DeclareSize("res/xui/mainui/task_bg.png", 100, 60);
  auto panel = ImageView::create("res/xui/mainui/task_bg.png");
  panel->setAnchorPoint({0, 0});
  panel->setPosition(95, 30);
  ui().addChild(std::move(panel));
  Step(1.0 / 60);
  EXPECT_EQ(soft->PixelAt(50, 60), 0x000000FFu) << "an effect frame is not filled";
  const uint32_t edge = soft->PixelAt(20, 60);
  EXPECT_NE(edge, 0x000000FFu) << "an effect frame shows its outline";
  EXPECT_LT(edge >> 24, 0x40u) << "the outline is faint";
  for (int y = 53; y <= 67; ++y)
    for (int x = 3; x <= 17; ++x) ASSERT_EQ(soft->PixelAt(x, y), 0x000000FFu) << "an unsized effect marks " << x << "," << y;

  auto lit = [&] {
    const uint32_t fill = soft->PixelAt(150, 40);
    int n = 0;
    for (int y = 31; y < 89; ++y)
      for (int x = 96; x < 194; ++x) n += soft->PixelAt(x, y) != fill;
    return n;
  };
  const int quiet = lit();
  if (!soft->TextAvailable()) GTEST_SKIP() << "no font here";
  SetShowImageNames(true);
  Step(1.0 / 60);
  const int named = lit();
  SetShowImageNames(false);
  EXPECT_GT(named, quiet + 20) << "the name shows while names are on";
}

// A model shown for its own sake says what it stands for: its sheet's folder names its kind.
// Other animation frames say nothing, and a folder's words are no image's caption elsewhere.
TEST_F(StandInTest, AShowcaseModelSaysItsKindFromItsFolder) {
  SetStandInCaptions({{"res/big/chibang/", "翅膀"}, {"res/big/", "大图"}, {"res/big/wuqi/9/stand_4.png", "名剑"}});
  struct Case {
    const char* what;
    const char* path;
    bool animation;
    const char* want;
  };
  const Case cases[] = {
      {"a wing's sheet", "res/big/chibang/7/stand_4.png", true, "翅膀"},
      {"the nearest folder with words", "res/big/role/7/stand_4.png", true, "大图"},
      {"an image's own words come first", "res/big/wuqi/9/stand_4.png", true, "名剑"},
      {"an effect outside those folders", "res/effect/15.png", true, ""},
      {"a plain image in such a folder", "res/big/chibang/bg.png", false, ""},
  };
  std::string scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* n = c.animation ? static_cast<Node*>(ui().addChild(AnimateSprite::create(c.path, "a")))
                          : static_cast<Node*>(ui().addChild(ImageView::create(c.path)));
    const TexturePtr t = AcquireTexture(c.path);
    EXPECT_EQ(std::string(StandInWords(ChooseStandIn(n, c.path), n, t.get(), "", scratch)), c.want);
  }
  SetStandInCaptions({});
}

TEST_F(StandInTest, TheGroundIsDrawnByTileWithAGrid) {
  SetStageSize(320, 160);
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  scene().GetCamera().SetViewCenter(160, 80);
  scene().ApplyCamera();
  GameMap* map = GameMap::Create(scene());
  // Tiles of 64 x 40; row 0 at the bottom; (2, 0) blocked, (3, 0) shaded.
  ASSERT_TRUE(map->LoadFromText(R"(<map><width>320</width><height>160</height>
    <logic_width>5</logic_width><logic_height>4</logic_height>
    <zones>0 0 1 2 0
    0 0 0 0 0
    0 0 0 0 0
    0 0 0 0 0</zones></map>)", "test"));
  Step(1.0 / 60);
  const Vec2 walk = scene().WorldToScreen(Vec2(32 + 20, 20)), block = scene().WorldToScreen(Vec2(128 + 20, 20)),
             shade = scene().WorldToScreen(Vec2(192 + 20, 20)), line = scene().WorldToScreen(Vec2(64, 100));
  auto at = [&](Vec2 p) { return soft->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };
  EXPECT_NE(at(walk), 0x000000FFu);
  EXPECT_NE(at(walk), at(block));
  EXPECT_NE(at(walk), at(shade));
  EXPECT_NE(at(block), at(shade));
  EXPECT_NE(at(line), at(scene().WorldToScreen(Vec2(40, 100)))) << "no grid line between two tiles";
  map->Release();
}

}  // namespace
