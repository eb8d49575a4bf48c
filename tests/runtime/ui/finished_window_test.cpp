// What makes a window without its art read as finished, mechanism by mechanism: labels of one
// line never wrap, bitmap fonts draw their digits, faces say their captions, frames and panels
// over content draw no fill, and scrolling containers show their first item whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/image_source.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/texture.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/chinese_bar.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/ui_test_host.h"

namespace {

class FinishedWindowTest : public UiTestHost {
 protected:
  // Draws with the software renderer from now on; null when this machine has no font.
  SoftwareRenderer* Soft(int w = 400, int h = 200) {
    SetStageSize(w, h);
    auto owned = std::make_unique<SoftwareRenderer>();
    SoftwareRenderer* soft = owned.get();
    director().SetRenderer(std::move(owned));
    return soft->TextAvailable() ? soft : nullptr;
  }
  // What the renderer left as it clears the screen: opaque black, nothing painted there.
  static bool IsGround(uint32_t px) { return px == 0x000000FFu; }
  static bool IsLight(uint32_t px) { return (px >> 24) > 200 && ((px >> 16) & 0xff) > 180; }
  // Rows (screen y, up) with pixels of the text colour between x0 and x1.
  static std::vector<int> LitRows(const SoftwareRenderer& soft, int x0, int x1, int y0, int y1) {
    std::vector<int> rows;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (IsLight(soft.PixelAt(x, y))) {
          rows.push_back(y);
          break;
        }
    return rows;
  }
};

TEST_F(FinishedWindowTest, ALabelOfOneLineNeverWrapsAndOneOfSeveralWrapsAtItsWidth) {
  struct Case {
    const char* what;
    const char* text;
    float w, h, font;
    size_t lines;
    bool single;
  } cases[] = {
      {"a value wider than its one-line box", "5500000", 40, 24, 16, 1, true},
      {"a caption wider than its one-line box", "物攻下限：4500", 60, 24, 16, 1, true},
      {"a box a little taller than one line", "经验经验经验经验", 40, 38, 20, 1, true},
      {"a box of three lines", "经验经验经验", 40, 60, 16, 3, false},
      {"a box without a height grows", "经验经验经验经验", 40, 0, 20, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto l = XUI::CreateText(0, 0, c.w, c.h, TextHAlign::Left, c.text, c.font);
    EXPECT_EQ(l->isSingleLine(), c.single);
    EXPECT_EQ(l->getLineCount(), c.lines);
    EXPECT_EQ(std::string(l->getShownString()).find('\n') != std::string::npos, c.lines > 1);
  }
  // The estimate is the default font's: digits are a little more than half a font size wide.
  EXPECT_FLOAT_EQ(EstimateTextWidth("5500", 16), 4 * 9);
  EXPECT_FLOAT_EQ(EstimateTextWidth("经验", 16), 32);

  // A layout may ask a one-line text to shrink to its box instead of running on.
  const LayoutRecord shrink = Record(R"([{"kind":"text","name":"lbl","text":"物攻下限：123456","font_size":20,
                                         "overflow":"shrink","x":0,"y":0,"w":100,"h":28}])");
  auto built = XUI::CreateWidget(shrink);
  auto* fitted = dynamic_cast<Label*>(built.get());
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->getLineCount(), 1u);
  EXPECT_LT(fitted->getStyle().font_size, 20);
  EXPECT_LE(fitted->getTextWidth(), 100);
  EXPECT_FLOAT_EQ(fitted->getFontSize(), 20) << "the size asked for stays";

  // A layout's text whose box holds one line sits in the box's middle (a caption laid on a
  // button's face), one whose box holds several fills it from the top.
  for (const auto& [h, v_align] : {std::pair{54, TextVAlign::Center}, std::pair{90, TextVAlign::Top}}) {
    SCOPED_TRACE(h);
    auto text = XUI::CreateWidget(Record(R"([{"kind":"text","name":"lbl","text":"确定","font_size":22,"x":0,"y":0,"w":140,"h":)" +
                                         std::to_string(h) + "}]"));
    auto* label = dynamic_cast<Label*>(text.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStyle().v_align, v_align);
  }

  // Drawn, the long value of a one-line box stands on one line: no glyph below its first line.
  SoftwareRenderer* soft = Soft();
  if (!soft) GTEST_SKIP() << "no font here";
  auto value = XUI::CreateText(20, 120, 40, 24, TextHAlign::Left, "5500000", 16);
  value->setTextColor(Color4B{255, 255, 255, 255});
  ui().addChild(std::move(value));
  Step(1.0 / 60);
  const std::vector<int> rows = LitRows(*soft, 10, 200, 60, 150);
  ASSERT_FALSE(rows.empty()) << "the value is not drawn";
  EXPECT_GE(rows.front(), 120) << "a second line was drawn under the box's first";
  EXPECT_GT(LitRows(*soft, 62, 200, 120, 150).size(), 0u) << "the value runs on past its box";
}

TEST_F(FinishedWindowTest, ABitmapFontWithoutArtDrawsItsDigitsInTheNormalFont) {
  NumberBar bar;
  bar.SetRootPath("res/xui/ui_number/finished_");
  bar.SetHasPercent(true);
  bar.SetNumber(1234);
  // Each part keeps its image (the one its art would be) and draws as its character, the parts
  // side by side as wide as their characters.
  auto glyphs = [](const Node* view) {
    std::string shown;
    float width = 0;
    for (const auto& part : view->getChildren()) {
      EXPECT_EQ(part->getStandIn(), StandIn::Veil) << "the missing image itself draws nothing";
      const auto* l = part->getChildren().empty() ? nullptr : dynamic_cast<const Label*>(part->getChildren().front().get());
      if (!l) return std::pair{std::string("a part without its character"), 0.f};
      shown += l->getString();
      width += l->getContentSize().width;
    }
    return std::pair{shown, width};
  };
  ASSERT_EQ(bar.GetView()->getChildrenCount(), 5u);
  EXPECT_EQ(dynamic_cast<const Sprite*>(bar.GetView()->getChildren().front().get())->getTexturePath(),
            "res/xui/ui_number/finished_1.png");
  EXPECT_EQ(glyphs(bar.GetView()).first, "1234%");
  EXPECT_FLOAT_EQ(bar.GetNumberWidth(), glyphs(bar.GetView()).second);

  // With the digits' art the number is drawn from it.
  for (const char* d : {"7", "percent"}) images().Add(std::string("res/xui/ui_number/art_") + d + ".png", 14, 20, true);
  NumberBar art;
  art.SetRootPath("res/xui/ui_number/art_");
  art.SetHasPercent(true);
  art.SetNumber(77);
  EXPECT_EQ(art.GetView()->getChildrenCount(), 3u);
  EXPECT_EQ(dynamic_cast<const Label*>(art.GetView()->getChildren().front().get()), nullptr);

  ChineseBar line;
  line.SetRootPathEx("res/xui/art_font/");
  line.SetString("战力");
  Node* view = line.AddTo(ui());
  ASSERT_EQ(view->getChildrenCount(), 2u) << "one image per character";
  EXPECT_EQ(glyphs(view).first, "战力");
}

TEST_F(FinishedWindowTest, AFaceWithoutArtShowsItsCaption) {
  // A tab strip whose pictures carry the tabs' names: each picture shows its name.
  Tabbar bar;
  bar.CreateWithPathList(&ui(), 20, 100, nullptr, {"res/xui/tabbarBtn/btn_001.png", "res/xui/tabbarBtn/btn_001.png"}, false,
                         {{"res/xui/tabbar/finished_tab_1_normal.png", "res/xui/tabbar/finished_tab_1_select.png"},
                          {"res/xui/tabbar/finished_tab_2_normal.png", "res/xui/tabbar/finished_tab_2_select.png"}},
                         {"强化", "淬炼"});
  bar.ChangeToIndex(1);
  std::string scratch;
  std::vector<std::string> words;
  for (const RadioButton::Toggle& t : bar.GetRadioButton().GetToggleList()) {
    auto* face = t.image.as<ImageView>();
    ASSERT_NE(face, nullptr);
    const StandIn kind = ChooseStandIn(face, face->getTexturePath());
    EXPECT_EQ(kind, StandIn::Face);
    words.emplace_back(StandInWords(kind, face, face->getTexture(), face->getStandInCaption(), scratch));
    // The button under a face says nothing of its own.
    const auto* b = t.view.as<Button>();
    EXPECT_TRUE(StandInWords(ChooseStandIn(b, b->getNormalTexturePath()), b, nullptr, b->getStandInCaption(), scratch).empty());
  }
  EXPECT_EQ(words, (std::vector<std::string>{"强化", "淬炼"}));
  // A bar of named toggles whose image's name reads as a check box's: its toggles are tabs.
  Tabbar named;
  named.CreateWithNameList(&ui(), 20, 200, nullptr, {"绑金捐献", "元宝捐献"}, false, "res/xui/common/toggle_104.png");
  for (const RadioButton::Toggle& t : named.GetRadioButton().GetToggleList()) {
    const auto* b = t.view.as<Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ChooseStandIn(b, b->getNormalTexturePath()), StandIn::Tab);
  }

  struct Case {
    const char* what;
    std::function<Node*()> make;
    std::string want;
  } cases[] = {
      // The art carries the title the window hid.
      {"a picture over a button with a hidden title",
       [this] {
         Button* b = ui().addChild(Button::create("res/xui/common/btn_004.png"));
         b->setTitleText("世界");
         b->getTitleLabel()->setVisible(false);
         return b->addChild(ImageView::create("res/xui/tabbar/chat_tab_3_normal.png"));
       },
       "世界"},
      {"a tab without a name shows a short form of its image's name",
       [this] { return ui().addChild(Button::create("res/xui/tabbar/finished_tab_9_normal.png")); }, "finished tab 9"},
      {"a button with a title of its own", [this] {
         Button* b = ui().addChild(Button::create("res/xui/common/btn_common.png"));
         b->setTitleText("确定");
         return b;
       }, ""},
      {"a close button draws its mark, not words", [this] { return ui().addChild(Button::create("res/xui/common/btn_close.png")); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* n = c.make();
    const auto* img = dynamic_cast<const ImageView*>(n);
    const auto* btn = dynamic_cast<const Button*>(n);
    const std::string path = img ? img->getTexturePath() : btn->getNormalTexturePath();
    const TexturePtr t = AcquireTexture(path);
    EXPECT_EQ(std::string(StandInWords(ChooseStandIn(n, path), n, t.get(), "", scratch)), c.want);
  }
  EXPECT_EQ(ChooseStandIn(nullptr, "res/xui/common/btn_close.png"), StandIn::Close);

  // The words of art that is not a node's (a title banner) come from the stand-in captions.
  SetStandInCaptions({{"res/xui/title/finished_title.png", "邮件"}});
  EXPECT_EQ(AcquireTexture("res/xui/title/finished_title.png")->caption, "邮件");
  SetStandInCaptions({});

  // A picture nobody gave a size stands in at the size of the face it lies on.
  Button* holder = ui().addChild(Button::create("res/xui/common/btn_big.png"));
  holder->setContentSize(Size(120, 48));
  auto* marker = holder->addChild(ImageView::create("res/xui/tabbar/unsized_face.png"));
  const Rect area = StandInArea(marker, marker->getTexture(), Rect(0, 0, 12, 12));
  EXPECT_GE(area.size.width, 100);
  EXPECT_GE(area.size.height, 30);

  // Drawn, the face's words are there: light pixels over the first tab.
  SoftwareRenderer* soft = Soft();
  if (!soft) GTEST_SKIP() << "no font here";
  holder->setVisible(false);
  for (const auto& child : ui().getChildren())
    if (child.get() != bar.GetView()) child->setVisible(false);
  Step(1.0 / 60);
  const Node* first = bar.GetRadioButton().GetToggleList().front().view.get();
  const Rect box = first->getNodeToWorldTransform().boundsOf(first->getContentSize());
  int light = 0;
  for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
    for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) light += IsLight(soft->PixelAt(x, y));
  int lit = 0;
  for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
    for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) lit += soft->PixelAt(x, y) != 0x000000FFu;
  EXPECT_GT(light, 30) << "the tab's name is not drawn; " << lit << " lit in " << box.minX() << "," << box.minY() << " "
                       << box.size.width << "x" << box.size.height;
}

TEST_F(FinishedWindowTest, FramesGlowsVeilsAndPanelsOverContentDrawNoFill) {
  SoftwareRenderer* soft = Soft();
  if (!soft) GTEST_SKIP() << "no font here";
  struct Case {
    const char* what;
    const char* path;
    const char* name;
  } cases[] = {
      {"a selection by its image's name", "res/xui/common/img_select.png", ""},
      {"a selection by the widget's name", "res/xui/f_mars/054.png", "select_effect"},
      {"a glow", "res/xui/common/item_glow.png", ""},
      {"a veil", "res/xui/common/img_mask.png", "img_mask"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto img = ImageView::create(c.path);
    img->setName(c.name);
    img->setContentSize(Size(100, 80));
    img->setAnchorPoint({0, 0});
    img->setPosition(100, 60);
    Node* n = ui().addChild(std::move(img));
    Step(1.0 / 60);
    EXPECT_TRUE(IsGround(soft->PixelAt(150, 100))) << "its middle is filled: " << std::hex << soft->PixelAt(150, 100);
    n->removeFromParent();
  }

  // A panel drawn over a text laid before it is a frame in its art: its middle stays clear.
  Node* page = ui().addChild(XUI::CreateLayout(0, 0, 400, 200));
  Label* text = page->addChild(XUI::CreateText(110, 90, 120, 24, TextHAlign::Left, "参与次数：0", 16));
  auto over = XUI::CreateImageViewScale9(100, 60, 200, 80, "res/xui/boss/img9_boss_bg.png");
  ImageView* panel = page->addChild(std::move(over));
  EXPECT_TRUE(StandsOverContent(panel));
  Step(1.0 / 60);
  EXPECT_TRUE(IsGround(soft->PixelAt(280, 70))) << "the panel over the text is filled";
  EXPECT_FALSE(IsGround(soft->PixelAt(100, 100))) << "its outline is not drawn";
  // Laid first, the same panel is the text's background and filled.
  text->removeFromParent();
  EXPECT_FALSE(StandsOverContent(panel));
  Step(1.0 / 60);
  EXPECT_FALSE(IsGround(soft->PixelAt(280, 70)));

  // Rows of a window: a panel of a later row over an earlier row's texts is marked as a frame;
  // one beside them is not.
  Node* lower = ui().addChild(XUI::CreateLayout(0, 0, 400, 200));
  lower->addChild(XUI::CreateText(20, 20, 100, 24, TextHAlign::Left, "远古钳虫", 16));
  Node* upper = ui().addChild(XUI::CreateLayout(0, 0, 400, 200));
  ImageView* veil = upper->addChild(XUI::CreateImageViewScale9(0, 0, 300, 100, "res/xui/boss/img9_boss_bg.png"));
  ImageView* beside = upper->addChild(XUI::CreateImageViewScale9(320, 0, 60, 60, "res/xui/boss/img9_boss_bg.png"));
  EXPECT_EQ(XUI::MarkPanelsOverContent(upper, {lower}), 1);
  EXPECT_EQ(veil->getStandIn(), StandIn::Frame);
  EXPECT_EQ(beside->getStandIn(), StandIn::Auto);
}

TEST_F(FinishedWindowTest, AScrollViewsFirstCellIsWhole) {
  // Cells taller than the strip they are put in are scaled to its height, from the first on.
  auto strip = ListView::Create(40, 60, 300, 60, ScrollDirection::Horizontal, [] { return std::make_unique<BaseCell>(); });
  strip->AddTo(&ui());
  strip->SetDataList({ViewValue::Map({{"item_id", 2001}, {"num", 1}}), ViewValue::Map({{"item_id", 2002}, {"num", 2}})});
  Step(1.0 / 60);
  const ScrollView* view = strip->GetView();
  const Rect shown = view->getNodeToWorldTransform().boundsOf(view->getContentSize());
  BaseRender* first = strip->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  const Rect cell = first->GetView()->getNodeToWorldTransform().boundsOf(first->GetContentSize());
  EXPECT_GE(cell.minY(), shown.minY() - 0.5f);
  EXPECT_LE(cell.maxY(), shown.maxY() + 0.5f) << "the first cell reaches over the strip's top";
  EXPECT_NEAR(cell.size.height, 60, 0.5f);

  // A grid's cells larger than their slots (the column's width by the row's height) are scaled
  // down to them: the rows keep their height, neighbours never overlap, the first row is whole.
  struct GridCase {
    const char* what;
    int columns;
    float row_height, fit;
  };
  for (const GridCase& c : {GridCase{"rows lower than the cells", 3, 60, 60},
                            GridCase{"columns narrower than the cells", 4, 80, 60},
                            GridCase{"slots as large as the cells", 3, 80, 80}}) {
    SCOPED_TRACE(c.what);
    GridScrollEx grid;
    GridScrollEx::Param p;
    p.w = 240;
    p.h = 150;
    p.columns = c.columns;
    p.row_height = c.row_height;
    p.max_count = 8;
    p.step = 0;
    grid.Create(p);
    grid.AddTo(&ui(), 20, 20);
    const ScrollView* g = grid.GetView();
    const Rect grid_shown = g->getNodeToWorldTransform().boundsOf(g->getContentSize());
    const auto shown = [&grid](int k) {
      const BaseRender* r = grid.GetCell(k);
      return r ? r->GetView()->getNodeToWorldTransform().boundsOf(r->GetContentSize()) : Rect();
    };
    const Rect top = shown(0), next = shown(1), below = shown(c.columns);
    EXPECT_NEAR(top.size.width, c.fit, 0.5f);
    EXPECT_NEAR(top.size.height, c.fit, 0.5f);
    EXPECT_LE(top.maxY(), grid_shown.maxY() + 0.5f) << "the first row starts above the view";
    EXPECT_LE(top.maxX(), next.minX() + 0.5f) << "a cell reaches over its neighbour";
    EXPECT_LE(below.maxY(), top.minY() + 0.5f) << "the second row reaches into the first";
    EXPECT_FLOAT_EQ(g->getInnerContainerSize().height, std::max(p.h, grid.GetRowCount() * c.row_height));
  }
}

}  // namespace
