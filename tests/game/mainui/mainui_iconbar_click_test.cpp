// Clicks on the icon bar: the gate's refusals where they float, child groups, the daily-activity
// icon, the day's first click, the boss cell, and the nodes guides ask for. The gate's own rule
// (circle, level, day) is the function-opening table's and tested with it.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "iconbar_host.h"
#include "platform/scene/label.h"
#include "runtime/ui/ui_services.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"

namespace {

// Drives clicks on a built icon bar and checks three outcomes: which window opens, which text
// floats, and which daily record is sent. A test builds its rows through the host, may then
// install gate rows or name refused views, and clicks either by calling the bar's handler or by
// tapping a node. Frames usually run before the view manager is asked what is open. The last test
// asks no clicks of the gate; it checks which node, and which yes or no, a guide gets for a name
// as areas are hidden one at a time.
FunOpenRow GateRow(std::string view, int click_level, std::optional<int> day = std::nullopt, int ui_type = 1) {
  FunOpenRow r;
  r.view_name = std::move(view);
  r.trigger_click_level = click_level;
  r.open_day_click = day;
  r.ui_type = ui_type;
  return r;
}

class IconbarClickTest : public IconbarHost {
 protected:
  // Installs one rule per kind: A needs a level, B a circle and a level together, C a server day
  // alone.
  void Gate() {
    auto t = std::make_shared<FunOpenTable>();
    t->funopen_list["a"] = GateRow("A", 150);
    // It shares the view name A, so if it counted, the closing click on A at level 150 and day 3
    // would still be refused by its 999 and 99.
    t->funopen_list["a_tab"] = GateRow("A", 999, 99, 2);  // a tab row takes no part
    // 2080 reads as circle 2 and level 80, as the two texts expected for B show.
    t->funopen_list["b"] = GateRow("B", 2080);
    t->funopen_list["c"] = GateRow("C", 0, 3);
    bar().SetFunOpenTable(t);
  }
  bool Opened(const std::string& view) { return ViewManager::Instance->IsOpen(view); }
  // The floating texts on the function panel's text layer.
  std::vector<std::pair<std::string, Vec2>> PanelTexts() {
    // Children that are not labels are skipped. The order is that of the layer's children, and the
    // callers take the last entry as the latest refusal.
    std::vector<std::pair<std::string, Vec2>> out;
    for (const auto& c : bar().func_layout()->TextLayout()->getChildren())
      if (auto* l = dynamic_cast<Label*>(c.get())) out.emplace_back(l->getString(), l->getPosition());
    return out;
  }
  std::vector<std::string> TopRight() { return Hints(SystemHint::TopRight); }
};

TEST_F(IconbarClickTest, ARefusedClickFloatsItsTextAndOpensNothing) {
  Build(IconRows({IconRow("top2", "A", 1), IconRow("top1", "B"), IconRow("top1", "C")}));
  Gate();
  // Day 2 is one short of C's day 3 and stays so through all the refusals; level 149 is likewise
  // one short of A's 150.
  SetOpenDays(2);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 149);
  bar().OnClickIcon(Icon("A"));
  RunFrames(2);
  EXPECT_FALSE(Opened("A"));
  ASSERT_FALSE(TopRight().empty());
  EXPECT_EQ(TopRight().back(), "150级开启");
  EXPECT_TRUE(PanelTexts().empty()) << "the level text floats at the top right only";

  const float mid = static_cast<float>(screen_h()) / 2;
  struct Case {
    const char* view;
    int circle, level;
    const char* text;
  };
  // Level 500 does not make up for circle 1, and the text then names the circle alone. In circle
  // 2, level 79 is one short of 80 and the text names both. C asks for no level, so level 1 fails
  // on the day only.
  for (Case c : {Case{"B", 1, 500, "2转开启"}, Case{"B", 2, 79, "2转80级开启"}, Case{"C", 0, 1, "开服第3天开启"}}) {
    SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    bar().OnClickIcon(Icon(c.view));
    RunFrames(2);
    EXPECT_FALSE(Opened(c.view)) << c.text;
    ASSERT_FALSE(PanelTexts().empty()) << c.text;
    // Only the last text is compared, because those of earlier cases may still be floating on the
    // same layer.
    EXPECT_EQ(PanelTexts().back(), (std::pair<std::string, Vec2>{c.text, {250, mid}}));
  }
  // Let the texts float away, then pass every rule.
  Advance(2);
  // The layer has to be empty here, or the check at the end could not tell an old refusal from a
  // new one.
  EXPECT_TRUE(PanelTexts().empty());
  // These values sit exactly on the limits of A and C, day 3 and level 150, so the rules must
  // accept equality. For B, circle 2 is exact and 150 is above 80.
  SetOpenDays(3);
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  for (const char* v : {"A", "B", "C"}) {
    bar().OnClickIcon(Icon(v));
    RunFrames(2);
    EXPECT_TRUE(Opened(v)) << v;
  }
  EXPECT_TRUE(PanelTexts().empty());
}

TEST_F(IconbarClickTest, ATapOnAShownIconOpensItsWindowOnItsTab) {
  FunIconCfg row = IconRow("top2", "Role", 1);
  // The row names its tab by text; the window is expected to be opened on the number that text
  // resolves to, 1.
  row.view_index = "role_intro";
  Build(IconRows({row}));
  // The tap goes through the touch handling of the icon's texture node, where other tests call the
  // click handler directly.
  TapNode(Icon("Role")->GetTextureNode());
  RunFrames(2);
  EXPECT_TRUE(Opened("Role"));
  EXPECT_EQ(Window("Role")->opened_tabs, std::vector<int>{1});
}

TEST_F(IconbarClickTest, AChildGroupOpensAtItsIconSizedToItsShownIcons) {
  Build(IconRows({IconRow("top2", "Welfare", 1), IconRow("Welfare", "SignIn"), IconRow("Welfare", "Online"),
                  IconRow("Welfare", "Level"), IconRow("Welfare", "Download")}));
  refused = {"Download"};
  Relayout();
  bar().OnClickIcon(Icon("Welfare"));
  RunFrames(2);
  const MainUiIconbar::ChildGroup* g = bar().GetChildGroup("Welfare");
  EXPECT_TRUE(bar().group_root()->isVisible());
  EXPECT_TRUE(g->layout->isVisible());
  // Three of the four icons are shown, and each takes 90 of width: 3 * 90 = 270. The refused one
  // adds nothing.
  EXPECT_EQ(g->bg->getContentSize(), Size(270, 96));
  const Vec2 r = bar().bar_root()->getPosition(), i = Icon("Welfare")->GetPosition();
  // The 135 taken from x is half of the 270 width, so this expectation has to change along with
  // the number of shown icons.
  EXPECT_EQ(g->layout->getPosition(), Vec2(r.x - 540 + i.x - 135, r.y - 120 + i.y - 143));
  // The open list may be empty or hold just the main HUD; either proves that clicking an opener
  // opens no window.
  EXPECT_TRUE(ViewManager::Instance->GetOpenViewList().empty() ||
              ViewManager::Instance->GetOpenViewList() == std::vector<std::string>{ViewName::MainUi})
      << "no window opens";
  // An icon in the group opens its window and closes the group.
  bar().OnClickIcon(Icon("Online"));
  RunFrames(2);
  EXPECT_TRUE(Opened("Online"));
  EXPECT_FALSE(bar().group_root()->isVisible());
  EXPECT_FALSE(g->layout->isVisible());
  // A touch outside the group closes it; a touch on its background does not.
  bar().OnClickIcon(Icon("Welfare"));
  // The icons reach up to y 90 and the background to 96, so 93 hits the background alone. Tap
  // works in screen coordinates, hence the conversion from the background's own space.
  const Vec2 free_spot = g->bg->convertToWorldSpace(Vec2(10, 93));  // above the icons
  Tap(free_spot.x, free_spot.y);
  EXPECT_TRUE(g->layout->isVisible());
  Tap(static_cast<float>(screen_w()) / 2, static_cast<float>(screen_h()) - 5);
  EXPECT_FALSE(bar().group_root()->isVisible());
  EXPECT_FALSE(g->layout->isVisible());
}

TEST_F(IconbarClickTest, TheDailyActivityIconOpensTheLivenessWindowOnItsActivityTab) {
  Config.DailyDayShowEffect = {{"ActivityGroup", {5, false}}};
  // No rows are needed: the daily-activity icon is built by the bar itself.
  Build(IconRows({}));
  bar().OnClickActIcon(bar().GetDailyActivityIcon());
  RunFrames(2);
  EXPECT_FALSE(Opened("Activity"));
  EXPECT_TRUE(Opened("Liveness"));
  EXPECT_EQ(Window("Liveness")->opened_tabs, std::vector<int>{*TabIndex::Find("hd_activity_view")});
  auto sent = sink().Sent<CSDailyRecordReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The effect number 5 is a bit position: 1 << 5 = 32, with no earlier bits recorded.
  EXPECT_EQ(sent[0].data, 32) << "the first click of the day reports its bit";
}

TEST_F(IconbarClickTest, OnlyAnOpenFirstClickOfTheDayIsReported) {
  Build(IconRows({WithGroup(IconRow("top1", "F1"), "F1Group"), IconRow("top1", "F2")}));
  // Bit 0 is already set, so the report can show whether earlier bits are kept.
  data().daily_data = 1;
  struct Case {
    std::map<std::string, config_other::DailyEffect> effects;
    bool sent;
  };
  // The report needs an entry under the icon's group whose second field is false. The second case
  // sets that field and the third has an entry for another group only; both send nothing.
  for (Case c : {Case{{{"F1Group", {3, false}}}, true}, Case{{{"F1Group", {3, true}}}, false}, Case{{{"Other", {3, false}}}, false}}) {
    Config.DailyDayShowEffect = decltype(Config.DailyDayShowEffect)(c.effects);
    sink().ClearSent();
    bar().OnClickIcon(Icon("F1"));
    RunFrames(2);
    auto sent = sink().Sent<CSDailyRecordReq>();
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The whole record is sent and not just the new bit: 1 | (1 << 3) = 9.
      EXPECT_EQ(sent[0].data, 9);
    }
    EXPECT_TRUE(Opened("F1"));
    // Closed so that the next round's check sees a fresh opening and not the window left from this
    // one.
    Window("F1")->Close();
  }
}

TEST_F(IconbarClickTest, TheBossCellOpensTheBossWindowOrTellsItIsNotOpen) {
  Build(IconRows({}));
  // No row names the Boss window, so the host is asked for it by hand before the cell is used.
  Window(ViewName::Boss);
  refused = {ViewName::Boss};
  // Calling the handler directly reaches the refusal text whether or not the cell is on screen.
  bar().OnClickCellBossToView();
  RunFrames(2);
  EXPECT_FALSE(Opened(ViewName::Boss));
  ASSERT_FALSE(SysMsgService::Instance->GetShownTexts().empty());
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), "该功能尚未开启");
  refused.clear();
  Relayout();  // the cell shows while the Boss window may be shown
  ASSERT_TRUE(bar().GetBossCell()->isVisible());
  TapNode(bar().GetBossImg());
  RunFrames(2);
  EXPECT_TRUE(Opened(ViewName::Boss));
}

TEST_F(IconbarClickTest, GuideTargetsAnswerInTheirOrderWithTheirGuards) {
  Build(IconRows({IconRow("top1", "F1"), IconRow("top2", "A", 1), IconRow("top3", "Mail"), IconRow("top2", "Welfare", 1),
                  IconRow("Welfare", "SignIn"), IconRow("btnGroup1", "B1")}));
  using Answer = std::pair<Node*, bool>;
  // The two fallback answers: the arrow when the bar's root is hidden, the head button when only
  // the area holding the icon is. Both come with false.
  Node* arrow = bar().GetArrow();
  Node* head = view().GetHeadbarBtn();
  auto tex = [&](const char* v) { return Icon(v)->GetTextureNode(); };

  EXPECT_EQ(bar().OnGetUiNode(NodeName::MainuiBoss), (Answer{bar().GetBossImg(), true}));
  // The function panel: on screen only in the function layout.
  EXPECT_EQ(bar().OnGetUiNode("F1"), (Answer{tex("F1"), false}));
  view().SetFunctionVisible(true);
  EXPECT_EQ(bar().OnGetUiNode("F1"), (Answer{tex("F1"), true}));
  bar().func_layout()->setVisible(false);
  EXPECT_EQ(bar().OnGetUiNode("F1"), (Answer{head, false}));
  bar().func_layout()->setVisible(true);
  // The fixed icons, the top area and the mail corner: the two guards first.
  EXPECT_EQ(bar().OnGetUiNode("Activity"), (Answer{bar().GetDailyActivityIcon()->GetTextureNode(), true}));
  EXPECT_EQ(bar().OnGetUiNode("A"), (Answer{tex("A"), true}));
  EXPECT_EQ(bar().OnGetUiNode("Mail"), (Answer{tex("Mail"), true}));
  // This shield hides the top area, so its icons and the fixed ones fall back to the head button.
  // The mail corner has its own switch, used next.
  bar().SetFubenShieldVisible(false);
  EXPECT_EQ(bar().OnGetUiNode("A"), (Answer{head, false}));
  EXPECT_EQ(bar().OnGetUiNode("Liveness"), (Answer{head, false}));
  bar().SetFubenShieldVisible(true);
  bar().SetMapLayoutVisble(false);
  EXPECT_EQ(bar().OnGetUiNode("Mail"), (Answer{head, false}));
  bar().SetMapLayoutVisble(true);
  bar().bar_root()->setVisible(false);
  // The root's guard comes before those of the areas, so even F1 of the function panel gets the
  // arrow.
  for (const char* v : {"F1", "A", "Mail", "Activity"}) EXPECT_EQ(bar().OnGetUiNode(v), (Answer{arrow, false})) << v;
  bar().bar_root()->setVisible(true);
  // A child group: closed, its icons point at the opener; open, at themselves.
  EXPECT_EQ(bar().OnGetUiNode("Welfare"), (Answer{tex("Welfare"), false}));
  EXPECT_EQ(bar().OnGetUiNode("SignIn"), (Answer{tex("Welfare"), false}));
  // No frame runs before the next checks, so the group must open within the click itself.
  bar().OnClickIcon(Icon("Welfare"));
  EXPECT_EQ(bar().OnGetUiNode("SignIn"), (Answer{tex("SignIn"), true}));
  EXPECT_EQ(bar().OnGetUiNode("Welfare"), (Answer{tex("Welfare"), true}));
  // A button group answers for its icons while it shows.
  EXPECT_EQ(bar().OnGetUiNode("B1"), (Answer{tex("B1"), true}));
  refused = {"B1"};
  Relayout();
  // A known icon in a hidden group answers no node and false, while an unknown name answers no
  // node and true. The second value is what tells them apart.
  EXPECT_EQ(bar().OnGetUiNode("B1"), (Answer{nullptr, false}));
  EXPECT_EQ(bar().OnGetUiNode("Nothing"), (Answer{nullptr, true}));
}

}  // namespace
