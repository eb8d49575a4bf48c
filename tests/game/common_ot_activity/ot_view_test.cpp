// The operation host window and the page base, headless: the pages made lazily with their hooks
// in order and released once, the tab chosen at opening (request, red dot, first shown tab) once
// per opening, the strip kept while loaded and rebuilt after the release, the red-dot and
// visibility pass on any red-dot change, the strip's x, the spin flushes that reach only the
// pages that spin, the requests of an opening and the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "protocol/explore_msg.h"
#include "runtime/ui/tabbar.h"
#include "support/sent_fields.h"
#include "ot_page_fixture.h"

namespace {

class OtView : public OtPageFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(UseFixturePages([](nlohmann::json& j) {
      // View 30's first tab closes after day 1; view 28's second tab names a layout that does
      // not exist.
      j["OT_View_cfg"]["CommonNewActivityView30"]["SubActOpenDay"] = {1, 1, 1, 3, 1, 3, 1, 3, 1, 3};
      j["OT_View_cfg"]["CommonNewActivityView28"]["ui_cfg"][1]["ui_cfg_id"] = 99;
    })) << testing::PrintToString(errors());
  }
  static bool Toggled(CommonOTActivityView& v, int tab) {
    RadioButton::Toggle* t = v.GetTabbar()->GetToggleOfTab(tab);
    return t && t->visible;
  }
  template <class T>
  T* Widget(CommonOTActivityView& v, const char* name) {
    return dynamic_cast<T*>(v.GetWidget(name));
  }
};

// View 28 on day 1: tabs 1 to 3 inside their windows, 4 and 5 outside, the others without one.
TEST_F(OtView, TheTabChosenAtOpening) {
  struct Case {
    const char* name;
    const char* view;
    std::optional<int> requested;
    int day;
    std::vector<int32_t> dotted;  // act types with a red dot
    int shown;
  } cases[] = {
      {"the first shown tab with a red dot", kView28, std::nullopt, 1, {3}, 3},
      {"a red dot outside its window is passed over", kView28, std::nullopt, 1, {4}, 1},
      {"a requested tab wins over a red dot", kView28, 2, 1, {3}, 2},
      {"a requested tab wins even when hidden", kView28, 4, 1, {}, 4},
      {"without a dot the first shown tab", kView30, std::nullopt, 2, {}, 2},
  };
  for (const Case& c : cases) {
    data().SetOpenDay(c.view, c.day);
    for (int32_t act : c.dotted) StoreDotted(c.view, act, 1);
    CommonOTActivityView* v = OpenView(c.view, c.requested);
    ASSERT_TRUE(v) << c.name;
    EXPECT_EQ(v->GetShowIndex(), c.shown) << c.name;
    if (std::string(c.view) == kView30) EXPECT_FALSE(Toggled(*v, 1)) << c.name << ": its window is over";
    for (int32_t act : c.dotted) StoreDotted(c.view, act, 0);
    CloseAndRelease(c.view);
  }
}

TEST_F(OtView, PagesAreMadeOnFirstShowKeptWhileLoadedAndReleasedOnce) {
  data().SetOpenDay(kView28, 1);
  CommonOTActivityView* v = OpenView(kView28);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->GetShowIndex(), 1);
  // Built once before any record, then handed the tab's record (none yet) by the first flush.
  EXPECT_EQ(PageLog(1), (std::vector<std::string>{"InitData", "InitView", "OnFlush", "OnFlush"}));
  EXPECT_EQ(v->GetPage(3), nullptr) << "a tab not shown has no page";
  ScrollTabbar* strip = v->GetTabbar();

  // A tab whose layout does not exist shows no page; the one before is hidden.
  ClearLog();
  v->ChangeToIndex(2);
  RunFrames(2);
  EXPECT_EQ(v->GetPage(2), nullptr);
  EXPECT_EQ(v->GetShownPage(), nullptr);
  EXPECT_TRUE(LogHas("operation page without layout: CommonNewActivityView28 tab 2 layout ot_activity_ui_cfg 99"));
  EXPECT_FALSE(v->GetPage(1)->GetView()->isVisible());
  // A tab past the rows: no page, the top bar at 1.
  v->ChangeToIndex(20);
  RunFrames(2);
  EXPECT_EQ(v->GetShownPage(), nullptr);
  EXPECT_TRUE(Widget<Node>(*v, "layout_common_top")->isVisible());

  // A record reaches the shown page at its flush; switching back recreates nothing.
  data().SetActivityInfo(kView28, 1, {});
  v->ChangeToIndex(1);
  RunFrames(2);
  EXPECT_EQ(HookCount(1, "InitData"), 1);
  EXPECT_EQ(PageLog(1).back(), "OnFlush record");
  EXPECT_EQ(v->GetShownPage()->GetType(), 1);

  // Closed and reopened within 5 s: the strip and the pages as they were.
  v->Close();
  Step(2);
  v = OpenView(kView28);
  EXPECT_EQ(v->GetTabbar(), strip);
  EXPECT_EQ(HookCount(1, "InitData"), 1);
  // Released: every page's ReleaseCallBack once; the next opening builds them anew.
  CloseAndRelease(kView28);
  EXPECT_EQ(v->GetTabbar(), nullptr);
  EXPECT_EQ(HookCount(1, "ReleaseCallBack"), 1);
  v = OpenView(kView28);
  ASSERT_TRUE(v && v->GetTabbar());
  EXPECT_EQ(HookCount(1, "InitData"), 2);
}

// Opened again while open (its HUD icon tapped twice): the player's next tab switch stands.
TEST_F(OtView, OpeningAnOpenWindowLeavesTheNextTabSwitchToThePlayer) {
  data().SetOpenDay(kView28, 1);
  StoreDotted(kView28, 1, 1);
  CommonOTActivityView* v = OpenView(kView28);
  ASSERT_TRUE(v);
  v->Open();
  RunFrames(2);
  v->ChangeToIndex(3);
  RunFrames(2);
  EXPECT_EQ(v->GetShowIndex(), 3);
  EXPECT_EQ(Widget<Label>(*v, "lab_common_tips")->getString(), "活动结束后按排名发放奖励");
}

TEST_F(OtView, AnyRedDotChangeRedrawsTheTabsDotsAndVisibility) {
  data().SetOpenDay(kView28, 1);
  CommonOTActivityView* v = OpenView(kView28);
  ASSERT_TRUE(v);
  EXPECT_TRUE(Toggled(*v, 2));
  EXPECT_FALSE(Toggled(*v, 4));
  EXPECT_TRUE(Toggled(*v, 6)) << "a tab without a window keeps its visibility";
  StoreDotted(kView28, 3, 1);
  EXPECT_TRUE(v->GetTabbar()->GetRemindByIndex(3));
  // The day moves on; another feature's dot changes, and the pass runs again.
  data().SetOpenDay(kView28, 3);
  reminds().RegisterCheckRemind([](const std::string&) { return 1; }, "OtherFeature");
  reminds().DoRemind("OtherFeature");
  EXPECT_FALSE(Toggled(*v, 2));
  EXPECT_TRUE(Toggled(*v, 4));
  EXPECT_TRUE(Toggled(*v, 6));
  reminds().UnRegisterCheckRemind("OtherFeature");
}

TEST_F(OtView, TheStripStandsWhereItsViewSays) {
  for (auto [view, x] : {std::pair{kView28, 0.f}, std::pair{kView34, 18.f}}) {
    CommonOTActivityView* v = OpenView(view);
    ASSERT_TRUE(v) << view;
    EXPECT_EQ(v->GetTabbar()->GetView()->getPositionX(), x) << view;
    EXPECT_EQ(v->GetWidget("scroll_tabbar")->getLocalZOrder(), CommonOTActivityView::TabbarZOrder);
    CloseAndRelease(view);
  }
}

// View 29: tab k shows act type k; 14 is the marble board, 15 the diamond repay, 16 the dice.
TEST_F(OtView, SpinResultsReachOnlyThePagesThatSpinAfterTheRecord) {
  CommonOTActivityView* v = OpenView(kView29, 1);
  ASSERT_TRUE(v);
  RecordingPage::Log().clear();
  ctrl().FlushView("trunTable", ViewValue::Map({{"nIndex", 3}}));
  RunFrames(2);
  EXPECT_TRUE(PageLog(1).empty()) << "the login page does not spin";
  v->ChangeToIndex(14);
  RunFrames(2);
  EXPECT_EQ(v->GetShownPage()->GetType(), 14) << "the marble board's act type";
  RecordingPage::Log().clear();
  // One delivery of three keys: the record first, then the spin, then its awards.
  ctrl().FlushView("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::EmptyTable()}}));
  ctrl().FlushView("trunTable", ViewValue::Map({{"nIndex", 3}}));
  ctrl().FlushView("all");
  RunFrames(2);
  EXPECT_EQ(PageLog(14), (std::vector<std::string>{"OnFlush", "PlayTurnTable 3", "OpenTrunTableView"}));
  // The dice board's hooks: a tab switch onto it, a close, a reopen.
  RecordingPage::Log().clear();
  v->GetTabbar()->SelectIndex(16);
  RunFrames(2);
  v->Close();
  RunFrames(1);
  v = OpenView(kView29, 16);
  const auto log = PageLog(16);
  EXPECT_NE(std::find(log.begin(), log.end(), "ChangeLickMan"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "CloseLickMan"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "OpenLickMan"), log.end());
}

TEST_F(OtView, AnOpeningAsksForTheWholeViewAndTheHuntsFrontPage) {
  struct Case {
    const char* view;
    uint16_t request;
    size_t turntable_requests;
  } cases[] = {{kView29, msg_type::CSReqCommonNewActivityView29, 1}, {kView31, msg_type::CSReqCommonNewActivityView31, 0}};
  for (const Case& c : cases) {
    const size_t turntable = sink().SentCount(msg_type::CSFestitalTurnTableReq);
    const size_t hunt = sink().SentCount(msg_type::CSFirstPageDataReq);
    ASSERT_TRUE(OpenView(c.view)) << c.view;
    EXPECT_EQ(sink().SentCount(msg_type::CSFestitalTurnTableReq) - turntable, c.turntable_requests) << c.view;
    EXPECT_EQ(sink().SentCount(msg_type::CSFirstPageDataReq) - hunt, 1u) << c.view;
    EXPECT_EQ(SentLastFields(sink(), c.request), (nlohmann::json{{"act_type", 0}, {"param1", 0}, {"param2", 0}}))
        << c.view;
    CloseAndRelease(c.view);
  }
}

// View 28's tabs 7 and 8 hide the top bar; the others show image 1 with their tip.
TEST_F(OtView, TheTopBarFollowsTheTab) {
  CommonOTActivityView* v = OpenView(kView28, 7);
  ASSERT_TRUE(v);
  EXPECT_FALSE(Widget<Node>(*v, "layout_common_top")->isVisible());
  v->ChangeToIndex(1);
  RunFrames(2);
  EXPECT_TRUE(Widget<Node>(*v, "layout_common_top")->isVisible());
  EXPECT_EQ(Widget<ImageView>(*v, "img_title_bg")->getTexturePath(), "res/xui/ot_activity/img_act_title_bg_1.png");
  EXPECT_EQ(Widget<Label>(*v, "lab_common_tips")->getString(), "每日登录即可领取当日奖励");
}

}  // namespace
