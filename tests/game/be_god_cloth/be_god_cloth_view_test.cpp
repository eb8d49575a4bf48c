// The appearance window: the task tabs' marks, go-to buttons and claim by state, the mount tab's
// rows and claim, the go-to targets, the tab dots from the reminders, and the countdown that
// follows the model.
#include <gtest/gtest.h>

#include <string>

#include "be_god_host.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "game/common/title_display.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/sent_fields.h"

namespace {

// Opens the appearance window in the test host, pushes state messages at the model and reads the
// widgets by name. The constructor pushes a first recharge, because the event counts as closed
// without one. OpenAt shows a tab and runs frames before anything is read, and Tap clicks a widget
// and runs frames so that its effects can be seen. The cases follow the path from message to model
// to widgets, and back from a tap to a sent request or to another window, which a recording window
// notes down.
class BeGodWindow : public BeGodHost {
 protected:
  BeGodWindow() { Push(Recharged(1)); }
  void OpenAt(int tab) {
    ViewManager::Instance->Open(ViewName::BeGodClothView, tab);
    RunFrames(4);
    // A failed ASSERT leaves only this function, so the calling test goes on with its own checks.
    ASSERT_TRUE(window().IsOpen());
    ASSERT_EQ(window().GetCurIndex(), tab);
  }
  // A widget that does not exist reads as hidden, so a false answer covers both cases.
  bool Shown(const char* name) {
    Node* n = window().GetWidget(name);
    return n && n->isVisible();
  }
  // False also when the widget is missing or is no Button.
  bool ClaimEnabled() {
    auto* b = dynamic_cast<Button*>(window().GetWidget("btn_begod_get1"));
    return b && b->isEnabled();
  }
  void Tap(const char* name) {
    Node* n = window().GetWidget(name);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_TRUE(XUI::SimulateClick(n)) << name;
    RunFrames(2);
  }
  std::string RichText(const char* name) {
    // The leading colons are needed because the method of the same name hides the class in this
    // scope.
    auto* r = dynamic_cast<::RichText*>(window().GetWidget(name));
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
};

TEST_F(BeGodWindow, ATaskTabShowsItsMarksGoTosAndClaimByState) {
  struct Case {
    const char* what;
    int tab;
    uint32_t tasks, awards;
    // mark1 and mark2 stand for the two tasks, mark3 for the claimed reward. A go-to shows while
    // its task is open. The claim is shown until the reward is claimed and enabled once both tasks
    // are done.
    bool mark1, mark2, mark3, goto1, goto2, claim_shown, claim_enabled;
  };
  // Tab 3 owns tasks 5 and 6, so with flag 5 alone its first task is marked, the second keeps its
  // go-to, and the claim is visible but disabled.
  const Case cases[] = {
      {"tab 3, first task only", 3, Flags({5}), 0, true, false, false, false, true, true, false},
      {"tab 1 done and claimed", 1, Flags({1, 2}), Flags({1}), true, true, true, false, false, false, false},
      {"tab 2 done", 2, Flags({3, 4}), 0, true, true, false, false, false, true, true},
      {"tab 4 nothing done", 4, 0, 0, false, false, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    Info(c.tasks, c.awards);
    OpenAt(c.tab);
    EXPECT_EQ(Shown("img_bggod_finished1"), c.mark1) << c.what;
    EXPECT_EQ(Shown("img_bggod_finished2"), c.mark2) << c.what;
    EXPECT_EQ(Shown("img_bggod_finished3"), c.mark3) << c.what;
    EXPECT_EQ(Shown("btn_begod_goto1"), c.goto1) << c.what;
    EXPECT_EQ(Shown("btn_begod_goto2"), c.goto2) << c.what;
    EXPECT_EQ(Shown("btn_begod_get1"), c.claim_shown) << c.what;
    EXPECT_EQ(ClaimEnabled(), c.claim_enabled) << c.what;
    // The button's effect has to go with the enabled state, so a visible but disabled claim has
    // none.
    EXPECT_EQ(XUI::HasButtonEffect(window().GetWidget("btn_begod_get1")), c.claim_enabled) << c.what;
    // The tab's texts and its reward.
    const std::vector<FengShenTaskRow> rows = model().getCurTaskCfg(c.tab);
    // Widget names count from 1 and rows from 0, so slot 1 reads rows[0] and slot 2 reads rows[1].
    EXPECT_EQ(RichText("rich_be_god_des1"), rows[0].taskName) << c.what;
    EXPECT_EQ(RichText("rich_down_desc_begod2"), rows[1].taskDesc) << c.what;
    EXPECT_EQ(RichText("rich_be_god_des3"), model().getCurAwardCfg(c.tab)->awardName) << c.what;
    EXPECT_TRUE(window().GetRewardCell()->HasData()) << c.what;
    // The five model areas share the window, and only the one of the current tab may be visible.
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(Shown(("layout_be_godmodel_" + std::to_string(k)).c_str()), k == c.tab) << c.what << " area " << k;
    // Closes the window so that the next case opens it anew on its own tab and state.
    ViewManager::Instance->Close(ViewName::BeGodClothView);
    RunFrames(2);
  }
}

TEST_F(BeGodWindow, ThePreviewsShowEachTabsAppearance) {
  Info(0, 0);
  OpenAt(TabIndex::begod_wing);
  EXPECT_EQ(window().GetWingModel()->GetModelId(), model().getCurFashionId(2));
  // Changes the tab while the window stays open, so the preview must be filled by the tab change
  // as well as by opening.
  window().ChangeToIndex(TabIndex::begod_weapon);
  RunFrames(2);
  EXPECT_EQ(window().GetWeaponModel()->GetModelId(), model().getCurFashionId(4));
  window().ChangeToIndex(TabIndex::begod_foot_print);
  RunFrames(2);
  auto* foot = dynamic_cast<AnimateSprite*>(window().GetFootPrint());
  ASSERT_NE(foot, nullptr);
  EXPECT_TRUE(foot->isVisible());
  EXPECT_EQ(foot->GetAnimName(), "effect_ui_" + std::to_string(model().getCurFashionId(1)));
  EXPECT_EQ(window().GetTitle()->GetTitleId(), 1);
}

TEST_F(BeGodWindow, TheMountTabListsItsThreeTasksAndClaimsWithIndexFive) {
  Info(Flags({9, 10}), 0);
  OpenAt(TabIndex::begod_mount);
  ListView* list = window().GetMountList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 3);
  // List rows count from 1, so rows 1 to 3 stand for tasks 9 to 11.
  auto row = [&](int i) { return list->GetItemAt(i); };
  // Looks in the row's own widget map, because each row has widgets of the same names. A missing
  // name reads as hidden.
  auto row_shown = [&](int i, const char* name) {
    auto it = row(i)->node_t_list.find(name);
    return it != row(i)->node_t_list.end() && it->second->isVisible();
  };
  EXPECT_TRUE(row_shown(1, "img_tab_five_ylq"));
  EXPECT_FALSE(row_shown(1, "btn_be_god_cell_btn"));
  EXPECT_TRUE(row_shown(3, "btn_be_god_cell_btn"));
  EXPECT_FALSE(ClaimEnabled()) << "two of three";
  EXPECT_EQ(window().GetMountModel()->GetModelId(), model().getCurFashionId(5));

  // The window is not reopened here, so the message alone has to refresh the claim and the third
  // row.
  Info(Flags({9, 10, 11}), 0);
  EXPECT_TRUE(ClaimEnabled());
  EXPECT_TRUE(row_shown(3, "img_tab_five_ylq"));
  // Empties the record of sent messages, so the request read below is the one from this tap.
  sink().ClearSent();
  Tap("btn_begod_get1");
  EXPECT_EQ(SentLastFields<CSFengShenFashionReq>(sink()), (nlohmann::json{{"index", 5}}));
  EXPECT_TRUE(ClaimEnabled()) << "nothing changes before the server's answer";

  // Award flag 5 is the server's confirmation, and only now does the claim give way to the claimed
  // mark.
  Info(Flags({9, 10, 11}), Flags({5}));
  EXPECT_TRUE(Shown("img_bggod_finished3"));
  EXPECT_FALSE(Shown("btn_begod_get1"));
}

TEST_F(BeGodWindow, TheGoTosCloseTheWindowAndOpenTheirTargets) {
  struct Case {
    int tab, slot;
    const char* view;
    // An empty value means the window was opened without naming a tab.
    std::optional<int> at;
    int64_t param;
  };
  const Case cases[] = {
      {2, 2, ViewName::MustBuyView, TabIndex::must_buy_30, 2},
      {2, 1, ViewName::Vip, TabIndex::vip_month_card, 0},
      {3, 2, ViewName::BreakShieldGift, std::nullopt, 0},
      {4, 2, ViewName::Vip, TabIndex::Of("vip_privilege"), 0},
      {1, 2, ViewName::MustBuyView, std::nullopt, 0},
  };
  Info(0, 0);
  for (const Case& c : cases) {
    OpenAt(c.tab);
    Tap(c.slot == 1 ? "btn_begod_goto1" : "btn_begod_goto2");
    EXPECT_FALSE(window().IsOpen()) << c.tab << "/" << c.slot;
    RecordingWindow& target = Target(c.view);
    ASSERT_FALSE(target.opened_tabs.empty()) << c.view;
    // Looks at the last entry because the record grows: MustBuyView and Vip are each the target of
    // two cases.
    EXPECT_EQ(target.opened_tabs.back(), c.at) << c.tab << "/" << c.slot;
    EXPECT_EQ(target.view_param.AsInt(0), c.param) << c.tab << "/" << c.slot;
    // Marks the target as closed again before the next case opens the event window.
    target.SetOpen(false);
  }
  // Tab 1's first go-to is the first-recharge window.
  OpenAt(1);
  Tap("btn_begod_goto1");
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargeFirst));
  EXPECT_FALSE(window().IsOpen());

  // The mount rows' go-tos, by row.
  EXPECT_EQ(std::string(BeGodMountCellRender::GoToOfRow(1).view), ViewName::CommonNewActivityView32);
  // Row 2 gives its tab as a plain number, while row 3 names a tab index and passes a parameter
  // with it.
  EXPECT_EQ(BeGodMountCellRender::GoToOfRow(2).tab, 7);
  EXPECT_EQ(BeGodMountCellRender::GoToOfRow(3).tab, TabIndex::must_buy_58);
  EXPECT_EQ(BeGodMountCellRender::GoToOfRow(3).param, 3);
}

TEST_F(BeGodWindow, TabDotsFollowTheReportedCountsAndAnUnreportedTabHasNone) {
  Info(Flags({3, 4}), 0);
  OpenAt(1);
  Tabbar* bar = window().GetTabbar();
  ASSERT_NE(bar, nullptr);
  // Tasks 3 and 4 complete tab 2, so its count of 2 lights the dot.
  EXPECT_TRUE(bar->GetRemindByIndex(2));
  EXPECT_FALSE(bar->GetRemindByIndex(3)) << "never reported";
  Info(Flags({3, 4}), Flags({2}));
  EXPECT_FALSE(bar->GetRemindByIndex(2)) << "a count of 0 hides it";
  // Another feature's reminder leaves the memory alone.
  window().OnRemindChange("ChargeFirst", 5);
  EXPECT_EQ(window().GetRemindTemp().count(1), 0u);
}

TEST_F(BeGodWindow, TheCountdownFollowsTheModelAndAtZeroAsksOnceForTheIcons) {
  Info(0, 0, 100);
  OpenAt(1);
  // A little over one second, enough for a one-second tick to have written the text.
  Advance(1.05);
  const std::string first = RichText("rich_be_god_down_time");
  EXPECT_FALSE(first.empty());
  // A later message moves it: 10 seconds left now.
  Info(0, 0, 10);
  Advance(1.05);
  const std::string moved = RichText("rich_be_god_down_time");
  // Allows 9 or 8, since the message may arrive at any point between two ticks.
  EXPECT_TRUE(moved == TimeUtil::FormatSecond2Str(9) || moved == TimeUtil::FormatSecond2Str(8)) << moved;
  // The messages above flushed the icons too, so the list is emptied before the run to zero.
  hud().flushes.clear();
  // Goes well past the end, with ticks to spare, so a request repeated each second would show up
  // as more than one flush.
  Advance(12);
  EXPECT_TRUE(RichText("rich_be_god_down_time").empty());
  EXPECT_EQ(HudFlushes("icon_pos"), 1) << "one re-lay, not one a second";
}

}  // namespace
