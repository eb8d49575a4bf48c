// The icon bar's building and re-layout: the function panel's columns, the top rows, the boss
// cell's shift, the mail corner, child and button groups, the fixed icons, the notch and the
// lookups features reach the icons with.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "iconbar_host.h"
#include "platform/scene/widgets.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"

namespace {

// Builds the bar from small sets of rows and checks where the icons stand afterwards. The refused
// set decides which views may show; a change to it after Build takes effect through Relayout,
// which places the shown icons anew and leaves no gaps for hidden ones. Expected positions are
// exact numbers, so a change of spacing or icon size has to be carried into them. The later tests
// cover what surrounds the placing: lookups by name, rows with faults, merged flushes and the
// notch offsets.
class IconbarLayoutTest : public IconbarHost {};

TEST_F(IconbarLayoutTest, FunctionPanelFillsColumnsOfLineIconsFromTheRight) {
  std::vector<FunIconCfg> rows;
  for (int i = 1; i <= 8; ++i) rows.push_back(IconRow("top1", "F" + std::to_string(i)));
  refused = {"F3"};
  Build(IconRows(rows));
  // Seven shown icons in columns of three: the refused third leaves no gap.
  const std::vector<std::pair<std::string, Vec2>> want = {
      {"F1", {500, 358}}, {"F2", {500, 276}}, {"F4", {500, 194}}, {"F5", {422, 358}},
      {"F6", {422, 276}}, {"F7", {422, 194}}, {"F8", {344, 358}}};
  // Counting shown icons from 0, x = 500 - (n / 3) * 78 and y = 358 - (n % 3) * 82. F5 is number
  // 3, so it starts the second column at 422, 358.
  for (const auto& [name, at] : want) {
    EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(At(name), at) << name;
  }
  EXPECT_FALSE(Shown("F3"));
  // Showable again, it takes its place and the rest move on.
  refused.clear();
  Relayout();
  EXPECT_EQ(At("F3"), Vec2(500, 194));
  // With F3 back, F8 moves from number 6 to 7: column 2, second place, so 500 - 156 = 344 and 358
  // - 82 = 276.
  EXPECT_EQ(At("F8"), Vec2(344, 276));
  // The panel's icons are 90 wide and framed.
  EXPECT_EQ(Icon("F1")->GetContentSize(), Size(90, 90));
  ASSERT_NE(Icon("F1")->GetBgFrameImg(), nullptr);
  EXPECT_EQ(Icon("F1")->GetBgFrameImg()->getTexturePath(), ResPath::GetMainui("img_prop_bg"));
  EXPECT_EQ(Icon("F1")->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_r_F1"));
}

TEST_F(IconbarLayoutTest, TopRowsFillFromTheRightByLineAndShiftBesideTheBossCell) {
  refused = {ViewName::Boss};
  Build(IconRows({IconRow("top2", "A", 1), IconRow("top2", "B"), IconRow("top2", "C", 2), IconRow("top2", "D", 3),
                  IconRow("top2", "E", 2)}));
  // x = 470 - 30 - count * 72, y = 150 - 33 - (line - 1) * 76; the Boss window refused: no cell.
  EXPECT_FALSE(bar().GetBossCell()->isVisible());
  EXPECT_EQ(At("A"), Vec2(440, 117));
  EXPECT_EQ(At("B"), Vec2(368, 117)) << "a row without line is on row 1";
  EXPECT_EQ(At("C"), Vec2(440, 41)) << "row 2 starts again at the right";
  // The count runs per line and not over the whole list: E is second in row 2, so 470 - 30 - 72 =
  // 368 and 150 - 33 - 76 = 41, although D stands between C and E in the rows.
  EXPECT_EQ(At("E"), Vec2(368, 41));
  // Row 3 falls below the layer's lower edge, 117 - 2 * 76 = -35; the layer's height of 150 does
  // not limit the rows.
  EXPECT_EQ(At("D"), Vec2(440, -35));
  EXPECT_EQ(Icon("A")->GetContentSize(), Size(60, 60));
  EXPECT_EQ(bar().top2_layout()->getContentSize(), Size(470, 150));
  EXPECT_EQ(bar().top2_layout()->getPosition(), Vec2(570, 150));
  refused.clear();
  Relayout();
  EXPECT_TRUE(bar().GetBossCell()->isVisible());
  // The cell moves each icon left by 90, in row 3 as well as in row 1: 440 becomes 350 and 368
  // becomes 278.
  EXPECT_EQ(At("A"), Vec2(350, 117));
  EXPECT_EQ(At("B"), Vec2(278, 117));
  EXPECT_EQ(At("D"), Vec2(350, -35));
  refused = {ViewName::Boss};
  Relayout();
  EXPECT_FALSE(bar().GetBossCell()->isVisible());
  EXPECT_EQ(At("A"), Vec2(440, 117));
}

TEST_F(IconbarLayoutTest, TopAreaOrderPutsListedViewsFirstByFallingNumber) {
  auto cfg = IconRows({IconRow("top2", "U1"), IconRow("top2", "L10"), IconRow("top2", "U2"), IconRow("top2", "L90")});
  // The numbers run against the row order, so only sorting can put L90 first. Rows without a
  // number follow the listed ones; their order among themselves is not checked.
  cfg->MainUiIconOrder = {{"L10", 10}, {"L90", 90}};
  refused = {ViewName::Boss};
  Build(cfg);
  std::vector<std::string> order;
  for (MainUiIcon* i : bar().top2_list()) order.push_back(i->GetRow()->view_name);
  // Stops the test before the list is indexed if it is too short.
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], "L90");
  EXPECT_EQ(order[1], "L10");
  EXPECT_EQ(At("L90"), Vec2(440, 117));
  EXPECT_EQ(At("L10"), Vec2(368, 117));
}

TEST_F(IconbarLayoutTest, MailCornerRowAndTopLeftIconsStandWhereTheyAreShown) {
  Build(IconRows({IconRow("top3", "Mail"), IconRow("top3", "Friend"), IconRow("top3", "Setting"), IconRow("top4", "Vip")}));
  refused = {"Friend"};
  Relayout();
  EXPECT_EQ(At("Mail"), Vec2(0, 20));
  // Setting takes the place of the refused Friend, one step of 54 from the left, and not the third
  // place.
  EXPECT_EQ(At("Setting"), Vec2(54, 20));
  EXPECT_FALSE(Shown("Friend"));
  EXPECT_EQ(Icon("Mail")->GetContentSize(), Size(40, 40));
  EXPECT_EQ(At("Vip"), Vec2(0, 0)) << "the top-left icons are not arranged";
  EXPECT_TRUE(Shown("Vip"));
}

TEST_F(IconbarLayoutTest, ButtonGroupsCentreTheirShownIcons) {
  Build(IconRows({IconRow("btnGroup1", "B1"), IconRow("btnGroup1", "B2"), IconRow("btnGroup1", "B3")}));
  struct Case {
    std::set<std::string> refused;
    std::vector<float> xs;
  };
  // Icons are 80 apart around x 130, so the first of n stands at 130 - (n - 1) * 40: 50 for three,
  // 90 for two, 130 for one.
  for (const Case& c : {Case{{}, {50, 130, 210}}, Case{{"B2"}, {90, 170}}, Case{{"B1", "B3"}, {130}}}) {
    refused = c.refused;
    Relayout();
    std::vector<float> xs;
    for (const char* v : {"B1", "B2", "B3"})
      if (Shown(v)) {
        xs.push_back(At(v).x);
        EXPECT_EQ(At(v).y, 48);
      }
    EXPECT_EQ(xs, c.xs);
    // Despite its name, max_num follows the icons shown now, not the rows of the group.
    EXPECT_EQ(bar().GetBtnGroup(1)->max_num, static_cast<int>(c.xs.size()));
  }
  refused = {"B1", "B2", "B3"};
  Relayout();
  EXPECT_FALSE(bar().GetBtnGroup(1)->layout->isVisible()) << "an empty group hides";
}

TEST_F(IconbarLayoutTest, FixedIconsFollowTheActivityTestAndHideOnACrossServer) {
  Build(IconRows({IconRow("top2", "A", 1)}));
  // Both pointers are used across several re-layouts, so the bar must keep these two icons and not
  // build them again.
  MainUiIcon* daily = bar().GetDailyActivityIcon();
  MainUiIcon* live = bar().GetLivenessIcon();
  EXPECT_TRUE(daily->IsVisible());
  EXPECT_FALSE(live->IsVisible());
  EXPECT_EQ(daily->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_43"));
  EXPECT_EQ(live->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_23"));
  refused = {"Activity"};
  Relayout();
  EXPECT_FALSE(daily->IsVisible());
  EXPECT_TRUE(live->IsVisible());
  refused = {"Activity", "Liveness"};
  Relayout();
  EXPECT_FALSE(live->IsVisible());
  // Nothing is refused here, which leaves the server number as the only reason for both icons to
  // hide.
  refused.clear();
  user().plat_server_id = 10001;
  Relayout();
  EXPECT_FALSE(daily->IsVisible());
  EXPECT_FALSE(live->IsVisible());
  // On a home server this refusal would bring up the liveness icon, as checked above; here it must
  // not.
  refused = {"Activity"};
  Relayout();
  EXPECT_FALSE(live->IsVisible()) << "whatever the activity test says";
}

TEST_F(IconbarLayoutTest, MultiPlayerIdleLeavesTheTopAreaAlone) {
  Build(IconRows({IconRow("top1", "F1"), IconRow("top2", "A", 1), IconRow("top3", "Mail"),
                  IconRow("Welfare", "SignIn"), IconRow("top2", "Welfare", 1)}));
  MultiGuaJiCtrl::Instance->isGuaJi = 1;
  // One icon from each kind of area is refused, so the checks below tell the areas that are tested
  // again during idle from those that are skipped.
  refused = {"F1", "A", "Mail", "SignIn", "Activity"};
  Relayout();
  EXPECT_FALSE(Shown("F1"));
  EXPECT_FALSE(Shown("Mail"));
  EXPECT_FALSE(Shown("SignIn"));
  EXPECT_TRUE(Shown("A")) << "the top area keeps its state";
  EXPECT_TRUE(bar().GetDailyActivityIcon()->IsVisible());
  MultiGuaJiCtrl::Instance->isGuaJi = 0;
  // The refusals held back during idle are applied by the first re-layout after it.
  Relayout();
  EXPECT_FALSE(Shown("A"));
  EXPECT_FALSE(bar().GetDailyActivityIcon()->IsVisible());
}

TEST_F(IconbarLayoutTest, ChildGroupsLayTheirShownIconsFromTheLeft) {
  Build(IconRows({IconRow("top2", "Welfare", 1), IconRow("Welfare", "SignIn"), IconRow("Welfare", "Online"),
                  IconRow("Welfare", "Level")}));
  refused = {"Online"};
  Relayout();
  EXPECT_EQ(At("SignIn"), Vec2(45, 45));
  // Level is the third row but the second shown icon, so it stands at 45 + 90 = 135. The places
  // are set even while the group is closed.
  EXPECT_EQ(At("Level"), Vec2(135, 45));
  const MainUiIconbar::ChildGroup* g = bar().GetChildGroup("Welfare");
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->layout->isVisible());
  EXPECT_FALSE(bar().group_root()->isVisible());
  EXPECT_TRUE(Shown("Welfare")) << "the opener needs no window of its own";
}

TEST_F(IconbarLayoutTest, LookupsAnswerShownOrHiddenIconsOfThreeAreasOnly) {
  Build(IconRows({IconRow("top1", "F1"), IconRow("top2", "A", 1), IconRow("top3", "Mail"), IconRow("top4", "Vip"),
                  IconRow("top2", "Welfare", 1), IconRow("Welfare", "SignIn")}));
  refused = {"F1"};
  Relayout();
  // These lookups take the icon's own name, here "r_" and the view name, while
  // GetTop2IconByViewName below takes the view name itself.
  EXPECT_EQ(bar().GetFunIconByName("r_F1"), Icon("F1")) << "hidden, still answered";
  EXPECT_EQ(bar().GetFunIconByName("r_A"), Icon("A"));
  EXPECT_EQ(bar().GetFunIconByName("r_Mail"), Icon("Mail"));
  EXPECT_EQ(bar().GetFunIconByName("r_Vip"), nullptr);
  EXPECT_EQ(bar().GetFunIconByName("r_SignIn"), nullptr) << "a child group's row";
  EXPECT_EQ(bar().GetFunIconByName("nothing"), nullptr);
  // True asks for the texture node in place of the icon object.
  EXPECT_EQ(bar().GetFunIconByName("r_A", true), Icon("A")->GetTextureNode());
  EXPECT_EQ(ctrl().GetUiIcon("r_Mail", true), Icon("Mail")->GetTextureNode());
  EXPECT_EQ(ctrl().GetUiIcon("r_F1"), Icon("F1"));
  EXPECT_EQ(ctrl().GetTop2IconByViewName("A"), Icon("A"));
  // F1 exists, but in the function panel; this lookup searches the top area alone.
  EXPECT_EQ(ctrl().GetTop2IconByViewName("F1"), nullptr);
  EXPECT_EQ(ctrl().GetDailyActivityIcon(), bar().GetDailyActivityIcon());
}

TEST_F(IconbarLayoutTest, BadRowsBuildWhatTheyCan) {
  FunIconCfg bad_func = IconRow("top2", "Gift", 1);
  // The name is checked against functions the bar knows. An unknown one is logged and skipped, and
  // its row still becomes an icon.
  bad_func.create_func = "os.exit";
  FunIconCfg known_func = IconRow("top2", "OpenServerGiftView", 2);
  known_func.create_func = "RefreshCrossSeverGiftIcon";
  Build(IconRows({bad_func, known_func, IconRow("top1", "F1"), IconRow("top1", "NeverBuilt"), IconRow("top1", "F2")}),
        {"NeverBuilt"});
  EXPECT_TRUE(LogHas("create_func os.exit is no function of the bar; skipped"));
  EXPECT_FALSE(LogHas("create_func RefreshCrossSeverGiftIcon"));
  EXPECT_TRUE(Shown("Gift")) << "the icon is built all the same";
  // A row whose window is never registered builds a hidden icon that leaves no gap.
  ASSERT_NE(Icon("NeverBuilt"), nullptr);
  EXPECT_FALSE(Shown("NeverBuilt"));
  // F2 directly follows F1 in the column, 358 - 82 = 276, as if the row between them were not
  // there.
  EXPECT_EQ(At("F2"), Vec2(500, 276));
  // A missing picture draws as the placeholder of its path.
  EXPECT_EQ(Icon("NeverBuilt")->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_r_NeverBuilt"));
}

TEST_F(IconbarLayoutTest, EightyIconPosFlushesInOneFrameLayTheIconsOutOnce) {
  std::vector<FunIconCfg> rows;
  for (int i = 1; i <= 10; ++i) rows.push_back(IconRow("top1", "F" + std::to_string(i)));
  Build(IconRows(rows));
  checks = 0;
  Relayout();
  // The cost of one re-layout is measured and not written down, so the test holds when the number
  // of checks per icon changes. It must be above 10, the number of rows.
  const int one = checks;
  ASSERT_GT(one, 10);
  checks = 0;
  // The requests share one key and come before any frame runs, so they must merge into one.
  // Handled singly they would cost 80 times the measured count.
  for (int i = 0; i < 80; ++i) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  RunFrames(3);
  EXPECT_EQ(checks, one);
}

TEST_F(IconbarLayoutTest, NotchShiftMovesTheRightAndLeftNodes) {
  // Both offsets are set before Build, because the positions are read straight after it with no
  // Relayout call between.
  Settings::Set("notch_off_right", "40");
  Settings::Set("notch_off_left", "30");
  Build(IconRows({IconRow("top2", "A", 1)}));
  const float sw = static_cast<float>(screen_w());
  // Nodes placed from the right edge move left by the right offset, so the 210 already holds the
  // 40.
  EXPECT_EQ(bar().GetArrow()->getPositionX(), sw - 210);
  EXPECT_EQ(bar().GetArrowBg()->getPositionX(), sw - 210);
  EXPECT_EQ(bar().bar_root()->getPositionX(), sw - 340);
  EXPECT_EQ(bar().top3_layout()->getPositionX(), sw - 105);
  EXPECT_EQ(bar().GetDailyActivityIcon()->GetPosition().x, sw - 190);
  EXPECT_EQ(bar().GetBossCell()->getPositionX(), sw - 290);
  // This entry is placed from the left edge, so it follows the left offset and does not depend on
  // the screen's width.
  EXPECT_EQ(bar().GetLegendRoadEntry()->getPositionX(), 370);
  EXPECT_EQ(bar().GetProfAwakenEntry()->getPositionX(), sw - 65);
}

}  // namespace
