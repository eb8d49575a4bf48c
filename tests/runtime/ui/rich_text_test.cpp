/*
 * Checks the path of rich text from markup string to runs to clickable nodes. Parse turns markup
 * into RichRun values, EscapeRichText and ReplaceRichTextColor rewrite markup before it is parsed,
 * and ParseRichText lays the runs out as children of a RichText node. The item, palette and link
 * hooks are set through static calls and so are shared between tests, which is why the parse tests
 * put the lookups back to null.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "support/ui_test_host.h"

namespace {

using Kind = RichRun::Kind;
// Default colour passed to Parse; a run whose markup names no colour and whose tag has none of its
// own comes back with it.
constexpr Color3B kDef{255, 255, 255};

struct ElementCase {
  const char* markup;
  Kind kind;
  const char* tag;
  const char* text;   // shown text ("" for images and line breaks)
  const char* image;  // image path ("" for texts)
  Color3B color;
};

// Each markup in the table must give exactly one run. Tags differ in where the colour comes from:
// wordcolor and rolename read it from a field, point and btn bring a fixed one, and u falls back
// to the default.
TEST(RichTextParseTest, EachElementBecomesOneRun) {
  const ElementCase cases[] = {
      {"{wordcolor;ff2828;不可再增加}", Kind::Text, "wordcolor", "不可再增加", "", {0xff, 0x28, 0x28}},
      {"{color;80102030;半透明}", Kind::Text, "color", "半透明", "", {0x10, 0x20, 0x30}},
      {"{newline}", Kind::NewLine, "newline", "", "", kDef},
      {"{rolename;00ff00;张三}", Kind::Link, "rolename", "张三", "", {0, 0xff, 0}},
      {"{channel_img;3}", Kind::Image, "channel_img", "", "res/xui/chat/channel_3.png", kDef},
      {"{face;07}", Kind::Image, "face", "", "res/xui/face/07.png", kDef},
      {"{point;比奇城;120;85;3}", Kind::Link, "point", "比奇城(120,85)", "", {0, 255, 0}},
      {"{i;1001;5}", Kind::Link, "i", "[1001]", "", kDef},
      {"{r;88;李四;1}", Kind::Link, "r", "李四", "", {30, 255, 0}},
      {"{btn;2;前往;10;20}", Kind::Button, "btn", "前往", "", {255, 228, 173}},
      {"{onlyLink;点击查看;7}", Kind::Link, "onlyLink", "点击查看", "", {0, 255, 0}},
      {"{taskLink;主线任务;1001}", Kind::Link, "taskLink", "主线任务", "", {0, 255, 0}},
      {"{u;选择鉴定符}", Kind::Link, "u", "选择鉴定符", "", kDef},
      {"{commonImg;res/xui/common/gold.png}", Kind::Image, "commonImg", "", "res/xui/common/gold.png", kDef},
      {"{flag;2}", Kind::Image, "flag", "", "res/xui/chat/flag_2.png", kDef},
  };
  for (const auto& c : cases) {
    auto runs = RichTextUtil::Parse(c.markup, kDef);
    // ASSERT, because runs[0] is read right after.
    ASSERT_EQ(runs.size(), 1u) << c.markup;
    EXPECT_EQ(runs[0].kind, c.kind) << c.markup;
    EXPECT_EQ(runs[0].tag, c.tag) << c.markup;
    EXPECT_EQ(runs[0].text, c.text) << c.markup;
    EXPECT_EQ(runs[0].image, c.image) << c.markup;
    if (c.kind != Kind::Image && c.kind != Kind::NewLine) {
      EXPECT_EQ(runs[0].color, c.color) << c.markup;
    }
  }
  // Eight hex digits put the opacity first: 80102030 is opacity 0x80 and colour 10, 20, 30.
  auto faded = RichTextUtil::Parse("{color;80102030;x}", kDef);
  EXPECT_EQ(faded[0].opacity, 0x80);
  // The fields leave out the tag and keep their order, as strings.
  auto fields = RichTextUtil::Parse("{btn;2;前往;10;20}", kDef);
  EXPECT_EQ(fields[0].fields, (std::vector<std::string>{"2", "前往", "10", "20"}));
}

TEST(RichTextParseTest, StarsTextAroundElementsAndMalformedMarkup) {
  auto stars = RichTextUtil::Parse("{star;2;5}", kDef);
  // The first number is the lit stars, the second the total: runs 0 and 1 use star_1, runs 2 to 4
  // star_0. Index 1 is the last lit star and index 2 the first unlit one.
  ASSERT_EQ(stars.size(), 5u);
  EXPECT_EQ(stars[1].image, "res/xui/common/star_1.png");
  EXPECT_EQ(stars[2].image, "res/xui/common/star_0.png");
  EXPECT_EQ(RichTextUtil::Parse("{star;999999;999999}", kDef).size(), 20u) << "star count is not capped";

  // Five runs: text, coloured text, text, line break, text. A raw newline character gives the same
  // kind of run as {newline}.
  auto mixed = RichTextUtil::Parse("获得{wordcolor;ff0000;屠龙}一把\n再来", kDef);
  ASSERT_EQ(mixed.size(), 5u);
  EXPECT_EQ(mixed[0].text, "获得");
  EXPECT_EQ(mixed[2].text, "一把");
  EXPECT_EQ(mixed[3].kind, Kind::NewLine);
  EXPECT_EQ(mixed[4].text, "再来");

  // Markup that forms no known element is shown as typed, in a single run. In the second case the
  // text before the unclosed brace joins it as well.
  struct {
    const char* markup;
    const char* shown;
  } literal[] = {
      {"{unknown;a;b}", "{unknown;a;b}"},
      {"开{wordcolor;ff0000;不闭合", "开{wordcolor;ff0000;不闭合"},
      {"a}b", "a}b"},
  };
  for (const auto& c : literal) {
    auto runs = RichTextUtil::Parse(c.markup, kDef);
    ASSERT_EQ(runs.size(), 1u) << c.markup;
    EXPECT_EQ(runs[0].text, c.shown);
    EXPECT_EQ(runs[0].kind, Kind::Text);
  }
  // An unreadable colour gives white, not the caller's default, which is 1, 2, 3 here to tell the
  // two apart.
  auto bad_colour = RichTextUtil::Parse("{wordcolor;zzzzzz;字}", {1, 2, 3});
  EXPECT_EQ(bad_colour[0].color, (Color3B{255, 255, 255}));
}

// Names holding braces, semicolons and backslashes must come back unchanged after escaping and
// parsing. The second one tries to close its element and open a new link.
TEST(RichTextParseTest, EscapedPlayerTextNeverBecomesAnElement) {
  const std::string hostile[] = {
      "{btn;1;领取;2;3}",
      "坏人}{r;1;GM;1",
      "名;字}",
      "a\\{b",
      "\\",
  };
  for (const auto& name : hostile) {
    const std::string esc = RichTextUtil::EscapeRichText(name);
    auto plain = RichTextUtil::Parse("玩家" + esc + "上线", kDef);
    // One run proves that nothing in the name was taken for an element, since an element would
    // split the text.
    ASSERT_EQ(plain.size(), 1u) << name;
    EXPECT_EQ(plain[0].kind, Kind::Text);
    EXPECT_EQ(plain[0].text, "玩家" + name + "上线");
    // Inside a field of an element, the escaped name stays one field of that element.
    auto named = RichTextUtil::Parse(FormatText("{rolename;ff0000;%s}说", esc), kDef);
    // Exactly two runs: a semicolon in the name must not start a new field, nor a brace end the
    // element early.
    ASSERT_EQ(named.size(), 2u) << name;
    EXPECT_EQ(named[0].tag, "rolename");
    EXPECT_EQ(named[0].text, name);
    EXPECT_EQ(named[1].text, "说");
  }
}

// One colour over a whole markup: what it shows parses to the same texts, every text run grey.
TEST(RichTextParseTest, ReplacedColourKeepsTheTexts) {
  // Plain text gets wrapped in a wordcolor element, while existing elements keep their tag and
  // only have the colour swapped. An eight-digit colour becomes opaque, 80ffffff to ffa6a6a6. A
  // stray closing brace has to be escaped once wrapped, or it would end the new element, and line
  // breaks stay outside the wrapping.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"强化+3", "{wordcolor;a6a6a6;强化+3}"},
      {"{wordcolor;ff0000;红}与{color;80ffffff;白}", "{wordcolor;a6a6a6;红}{wordcolor;a6a6a6;与}{color;ffa6a6a6;白}"},
      {"{rolename;00ff00;张\\;三}说", "{rolename;a6a6a6;张\\;三}{wordcolor;a6a6a6;说}"},
      {"一\n二", "{wordcolor;a6a6a6;一}\n{wordcolor;a6a6a6;二}"},
      {"{newline}a}b", "{newline}{wordcolor;a6a6a6;a\\}b}"},
      {"", ""},
  };
  // 0xa6 is 10 * 16 + 6 = 166.
  const Color3B grey{166, 166, 166};
  for (const Case& c : cases) {
    const std::string out = RichTextUtil::ReplaceRichTextColor(c.in, "a6a6a6");
    EXPECT_EQ(out, c.out) << c.in;
    // The texts are joined before comparing, so only the words count and not how they are cut into
    // runs.
    std::string before, after;
    for (const RichRun& r : RichTextUtil::Parse(c.in, kDef)) before += r.text;
    for (const RichRun& r : RichTextUtil::Parse(out, kDef)) {
      after += r.text;
      if (r.kind == Kind::Text) {
        EXPECT_EQ(r.color, grey) << c.in << ": " << r.text;
      }
    }
    EXPECT_EQ(after, before) << c.in;
  }
}

// With a lookup installed, an item shows its name and colour; an id the lookup does not know, 5
// here, still shows as the number in brackets.
TEST(RichTextParseTest, InstalledLookupsNameItemsAndPaletteKeys) {
  RichTextUtil::SetItemNameLookup([](int id) -> std::optional<std::pair<std::string, Color3B>> {
    if (id == 1001) return std::pair<std::string, Color3B>{"屠龙刀", {255, 0, 255}};
    return std::nullopt;
  });
  RichTextUtil::SetPaletteLookup([](std::string_view key) -> std::optional<Color3B> {
    if (key == "GOLD") return Color3B{255, 200, 0};
    return std::nullopt;
  });
  auto runs = RichTextUtil::Parse("{i;1001}{i;5}{wordcolor;GOLD;金}", kDef);
  EXPECT_EQ(runs[0].text, "[屠龙刀]");
  EXPECT_EQ(runs[0].color, (Color3B{255, 0, 255}));
  EXPECT_EQ(runs[1].text, "[5]");
  EXPECT_EQ(runs[2].color, (Color3B{255, 200, 0}));
  // Clears the shared lookups: the element table above expects item 1001 to read [1001], which
  // holds only with no lookup installed.
  RichTextUtil::SetItemNameLookup(nullptr);
  RichTextUtil::SetPaletteLookup(nullptr);
}

using RichTextNodeTest = UiTestHost;

TEST_F(RichTextNodeTest, LinksReportClicksAndEscapedTextDoesNot) {
  std::vector<std::string> clicked;
  RichTextUtil::SetLinkHandler([&](const RichRun& r) { clicked.push_back(r.tag + ":" + r.text); });
  auto* rich = ui().addChild(RichText::create());
  rich->setAnchorPoint({0, 0});
  rich->setPosition(100, 300);
  // Two runs become two children: a real link, then the escaped button markup as ordinary text.
  // Both get tapped, and only the link may reach the handler.
  RichTextUtil::ParseRichText(rich, "{r;7;王五;1}" + RichTextUtil::EscapeRichText("{btn;1;假按钮;0;0}"), 20);
  ASSERT_EQ(rich->getChildrenCount(), 2u);
  Node* link = rich->getChildren()[0].get();
  Node* fake = rich->getChildren()[1].get();
  TapNode(link);
  TapNode(fake);
  EXPECT_EQ(clicked, (std::vector<std::string>{"r:王五"}));
}

// A link text given as markup shows its words, not the braces: "{u;选择鉴定符}" reads 选择鉴定符.
TEST_F(RichTextNodeTest, ALinkTextOfMarkupShowsItsWords) {
  int clicks = 0;
  auto* link = ui().addChild(RichTextUtil::CreateLinkText("{u;选择鉴定符}", 20, kDef, [&] { ++clicks; }));
  ASSERT_EQ(link->getElements().size(), 1u);
  EXPECT_EQ(link->getElements()[0].text, "选择鉴定符");
  link->setPosition(100, 300);
  TapNode(link);
  EXPECT_EQ(clicks, 1);
}

// Where a rich text wraps: a box of one line's height (a value beside its name) runs on instead
// of printing a second line under it; a box of several lines, or none, wraps at its width, and
// a closing mark goes down with the character before it.
TEST_F(RichTextNodeTest, WrapsOnlyWhereItsBoxHoldsLinesAndNeverBeforeAMark) {
  // At 18 px for each wide character, the eight characters of the third text need 144 px against
  // 140. Seven fit, which would leave the full stop alone on the second line, so the character
  // before it moves down too. In the fourth text the break steps back over both marks to the word
  // character.
  struct Case {
    const char* text;
    float width, box_height;
    size_t lines;
    const char* last_piece;
  } cases[] = {
      {"1.81%  +0.23%", 110, 24, 1, "1.81%  +0.23%"},     // one line's box: runs on
      {"1.81%  +0.23%", 110, 60, 2, "%"},                 // room for lines: wraps
      {"新来的朋友提问。", 140, 0, 2, "问。"},            // no box: wraps, the mark with its word
      {"新来的朋友问！」", 140, 0, 2, "问！」"},          // a mark before the mark goes down too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* rich = ui().addChild(RichText::create());
    rich->setMaxLineWidth(c.width);
    rich->setBoxHeight(c.box_height);
    RichTextUtil::ParseRichText(rich, c.text, 18);
    EXPECT_EQ(rich->getLineCount(), c.lines);
    // The last child is the last piece laid out, so its end shows where the final break fell.
    const auto* last = dynamic_cast<const Label*>(rich->getChildren().back().get());
    ASSERT_NE(last, nullptr);
    const std::string& piece = last->getString();
    // Compares only the end of the piece, in bytes. The min keeps the unsigned subtraction from
    // wrapping when the piece is shorter than expected, which would make substr throw instead of
    // failing the check.
    EXPECT_EQ(piece.substr(piece.size() - std::min(piece.size(), std::string(c.last_piece).size())), c.last_piece);
  }
}

}  // namespace
