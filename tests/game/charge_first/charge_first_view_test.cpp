// The first-recharge window and the charge-again popup: the page and day shown on opening, the
// recharge and claim buttons by state, a claim that changes nothing until the server answers,
// the further gears' pages judged by the counted recharge on a refresh and a tap alike, the
// showcase's elements and notice picture, the recharge buttons' windows, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_first_host.h"
#include "game/charge_first/charge_again_gift_view.h"
#include "game/charge_first/charge_first_render.h"
#include "game/charge_first/charge_first_view.h"
#include "game/common/res_path.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

// Fixture for both popups: the windows under test are real, while the windows their buttons lead
// to are recorders, so a test reads from opened_tabs which window a click asked for and at which
// tab.
class ChargeFirstWindow : public ChargeFirstHost {
 protected:
  ChargeFirstWindow() {
    for (const char* name : {ViewName::Vip, ViewName::PrimordialGiftView}) others_.push_back(std::make_unique<RecordingWindow>(name));
  }
  ChargeFirstView& view() { return *ctrl().GetView(); }
  // The ASSERT ends only this helper, not the calling test, which runs on after a failed opening.
  // Without a tab the window picks its own page.
  void OpenWindow(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::ChargeFirst, tab);
    RunFrames(4);
    ASSERT_TRUE(view().IsOpen());
  }
  // Throws for a name the constructor did not list, so a mistyped window fails the test instead of
  // yielding an empty record.
  RecordingWindow& Other(const char* name) {
    for (auto& w : others_)
      if (w->GetViewName() == name) return *w;
    throw std::logic_error(name);
  }
  // A widget that does not exist counts as not shown. Only its own flag is read, so a hidden
  // parent goes unnoticed here.
  bool Shown(const char* widget) {
    Node* n = view().GetWidget(widget);
    return n && n->isVisible();
  }
  bool RechargeShown() { return Shown("layout_recharge_btn"); }
  bool ClaimShown() { return Shown("btn_get_reward"); }
  Button* Claim() { return dynamic_cast<Button*>(view().GetWidget("btn_get_reward")); }
  // Needs an open window: the button is dereferenced without a check.
  std::string ClaimImage() { return Claim()->getNormalTexturePath(); }
  bool DayDot(int day) {
    auto* item = dynamic_cast<GearsItem*>(view().GetDayList()->GetItemAt(day));
    return item && item->GetRemindImg()->isVisible();
  }
  // Goes through the list's selection, not a simulated touch. Days count from 1, like the list's
  // items.
  void TapDay(int day) { view().GetDayList()->SelectIndex(day); }
  int CellsFilled() {
    int n = 0;
    for (int i = 1; i <= ChargeFirstView::kCells; ++i) n += view().GetCell(i)->HasData();
    return n;
  }
  bool ShowNode(const char* name) {
    Node* n = view().GetShowNode(name);
    return n && n->isVisible();
  }

  // Held by pointer, so the references Other() returns stay valid. As members of the derived class
  // they are destroyed before the host beneath them.
  std::vector<std::unique_ptr<RecordingWindow>> others_;
};

TEST_F(ChargeFirstWindow, BeforeARechargeEveryDayOffersTheRechargeButtons) {
  OpenWindow();
  EXPECT_EQ(view().gearIndx, 1);
  EXPECT_EQ(view().cur_index, 1);
  EXPECT_EQ(view().GetDayList()->GetSelectIndex(), 1);
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    TapDay(day);
    EXPECT_TRUE(RechargeShown());
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(DayDot(day));
    // The rewards are on display even while nothing can be claimed.
    EXPECT_GT(CellsFilled(), 0);
  }
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(1));
  // A tap also records its day in the model: the loop's last tap was day 3.
  EXPECT_EQ(data().GetCurDayIndex(), 3);
}

// The claim button by the day's state on page 1, and a claim asks only for a claimable day.
TEST_F(ChargeFirstWindow, TheClaimButtonFollowsTheDayAndOnlyAClaimableDaySendsIt) {
  // The second argument of Recharged holds one bit per day, day 1 in the lowest: 0b001 marks day 1
  // as taken, 0b010 day 2.
  SetOpenDays(2);
  ctrl().OnFirstChargeInformation(Recharged(1, 0b001));  // day 1 taken, day 2 claimable, day 3 not reached
  OpenWindow();
  struct Case {
    int day;
    bool enabled;
    const char* image;
    bool sends;
  };
  // A taken day keeps its button enabled but sends nothing, so being enabled does not mean
  // claimable. The press animation and the day's dot follow the last column instead.
  for (const Case& c : std::vector<Case>{{1, true, "btn_ylq", false}, {2, true, "btn_lqjl", true}, {3, false, "btn_lqjl", false}}) {
    SCOPED_TRACE(c.day);
    TapDay(c.day);
    EXPECT_FALSE(RechargeShown());
    ASSERT_TRUE(ClaimShown());
    EXPECT_EQ(Claim()->isEnabled(), c.enabled);
    EXPECT_EQ(ClaimImage(), ResPath::GetFButtonImg(c.image));
    EXPECT_EQ(Claim()->isPressedActionEnabled(), c.sends);
    EXPECT_EQ(DayDot(c.day), c.sends);
    sink().ClearSent();
    // The handler is called directly, past the button's enabled flag, so day 3 shows that the
    // handler itself checks the day's state.
    view().OnClickGetReward();
    const auto sent = sink().Sent<CSGetFirstChargeGiftReq>();
    EXPECT_EQ(sent.size(), c.sends ? 1u : 0u);
    // EXPECT does not stop the test, so the emptiness check keeps sent[0] from reading an empty
    // list. The request carries the day number itself, counted from 1.
    if (c.sends && !sent.empty()) EXPECT_EQ(sent[0].nIndex, c.day);
  }
  // Still lit after the loop: day 2's claim was sent but not answered, so it remains claimable.
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(1));
}

TEST_F(ChargeFirstWindow, AClaimChangesNothingUntilTheServersAnswerWhichReturnsToDayOne) {
  SetOpenDays(2);
  Push(Recharged(1));
  OpenWindow();
  TapDay(2);
  RunFrames(2);
  const std::string before = ClaimImage();
  view().OnClickGetReward();
  RunFrames(3);
  EXPECT_EQ(sink().Sent<CSGetFirstChargeGiftReq>().size(), 1u);
  EXPECT_EQ(data().GetFirstChargeStatus(2), ChargeFirstData::kDayClaimable) << "the client claims nothing itself";
  EXPECT_EQ(view().cur_index, 2);
  EXPECT_EQ(ClaimImage(), before);
  Push(Recharged(1, 0b010));
  EXPECT_EQ(view().cur_index, 1) << "the answer's refresh selects day 1 again";
  // The refresh moved the selection to day 1 and the one claim button shows the selected day, so
  // day 2 has to be selected again before its image is read.
  TapDay(2);
  EXPECT_EQ(ClaimImage(), ResPath::GetFButtonImg("btn_ylq"));
  EXPECT_FALSE(DayDot(2));
}

// Pages 2 and 3: the further gears, reached by opening at tab 2 or 3. Both a refresh and a tap
// judge the amount by the server's counted recharge, so a day the count reaches shows its claim
// button whatever gold the role holds now.
TEST_F(ChargeFirstWindow, FurtherGearPagesJudgeTheCountedRechargeOnRefreshAndTapAlike) {
  // With no gold held, a page that judged by the role's gold would offer a recharge on both tabs.
  // The count of 3000 reaches day 1 on page 2 but not on page 3.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
  SCFirstChargeInformation m = Recharged(1);
  m.charge_count = 3000;
  m.secondStateTime = 1;
  m.thirdStageTime = 1;
  ctrl().OnFirstChargeInformation(m);
  struct Case {
    int tab;
    bool recharge;
    bool claim_enabled;
  };
  for (const Case& c : std::vector<Case>{{2, false, true}, {3, true, false}}) {
    SCOPED_TRACE(c.tab);
    OpenWindow(c.tab);
    EXPECT_EQ(view().gearIndx, c.tab);
    EXPECT_EQ(RechargeShown(), c.recharge) << "refresh";
    EXPECT_EQ(ClaimShown(), !c.recharge);
    if (!c.recharge) EXPECT_EQ(Claim()->isEnabled(), c.claim_enabled);
    EXPECT_EQ(DayDot(1), !c.recharge);
    // The checks above saw the state left by opening; the same ones now run through the day list's
    // selection.
    TapDay(1);
    EXPECT_EQ(RechargeShown(), c.recharge) << "tap";
    EXPECT_EQ(ClaimShown(), !c.recharge);
    EXPECT_EQ(CellsFilled(), 3);
    if (!c.recharge) {
      sink().ClearSent();
      view().OnClickGetReward();
      const auto sent = sink().Sent<CSReqGetOne>();
      ASSERT_EQ(sent.size(), 1u);
      // The further gears have their own request, whose index starts at the second page: tab 2
      // sends index 1.
      EXPECT_EQ(sent[0].index, c.tab - 1);
      EXPECT_EQ(sent[0].day, 1);
    }
    view().Close();
    RunFrames(2);
  }
}

// The showcase's elements and the notice picture their marks choose, over show pairs the test
// writes into the table.
TEST_F(ChargeFirstWindow, TheShowcaseShowsOneElementASideAndItsNotice) {
  using T = ChargeFirstData;
  struct Case {
    const char* what;
    std::vector<int32_t> left, right;
    std::vector<const char*> shown;
    const char* notice;
    bool head_frame, bubble_frame;
  };
  // The order of the rows matters, because one window stays open through all of them. The fourth
  // row expects the notice left by the third, and the last row, with neither a head nor a bubble,
  // still expects the bubble frame switched on by the row before.
  const Case cases[] = {
      {"A and D", {9, T::TypeEffect}, {8, T::TypeEffect}, {"left_effect", "right_effect"}, "charge_notice_3", false, false},
      {"D and C", {9, T::TypeCloth}, {8, T::TypeCloth}, {"left_cloth", "right_cloth"}, "charge_notice_2", false, false},
      {"A and C", {9, T::TypeWeapon}, {8, T::TypeMonster}, {"left_weapon", "right_monster"}, "charge_notice_1", false, false},
      {"B and C keep the notice, the head frame shows", {9, T::TypeMonster}, {8, T::TypeHead},
       {"left_monster", "right_head"}, "charge_notice_1", true, false},
      {"a bubble swaps the frames", {9, 99}, {8, T::TypeBubble}, {"right_bubble"}, "charge_notice_1", false, true},
      {"a weapon has no right-side element", {9, T::TypePic}, {8, T::TypeWeapon}, {}, "charge_notice_1", false, true},
  };
  FirstChargeTable table = *FirstChargeConfig;
  const std::vector<const char*> all = {"right_effect", "right_head",  "right_bubble", "right_pic",  "right_monster",
                                        "right_cloth",  "left_monster", "left_weapon", "left_cloth", "left_effect"};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Entry 0 is what day 1 of page 1 shows. The second number of each pair is the element's type,
    // and the side decides which node stands for it.
    table.show_effect[0] = {c.left, c.right};
    FirstChargeConfig = std::make_shared<const FirstChargeTable>(table);
    // Opened only after the first pairs are in the table, since opening already draws the
    // showcase.
    if (first) OpenWindow();
    first = false;
    // Day 1 is already selected in the later rows, so this relies on selecting the same day again
    // to redraw from the new table.
    TapDay(1);
    for (const char* n : all) {
      // Compared as strings, because comparing two const char* would compare addresses. Going
      // through every node also proves that the previous row's elements were hidden.
      const bool want = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) { return std::string(s) == n; }) != c.shown.end();
      EXPECT_EQ(ShowNode(n), want) << n;
    }
    EXPECT_EQ(view().GetNoticePath(), ResPath::GetCharge(c.notice));
    EXPECT_EQ(ShowNode("head_frame"), c.head_frame);
    EXPECT_EQ(ShowNode("bubble_frame"), c.bubble_frame);
  }
}

TEST_F(ChargeFirstWindow, TheFirstLoadStartsEffect531AndTheRechargeButtonsOpenTheirWindows) {
  OpenWindow();
  auto* right = dynamic_cast<AnimateSprite*>(view().GetShowNode("right_effect"));
  ASSERT_NE(right, nullptr);
  // Started at its first-load scale; day 1's shipped pairs (cloth, head) have hidden it since.
  EXPECT_FLOAT_EQ(right->getScale(), ChargeFirstView::kFirstRightEffectScale);
  for (int i = 1; i <= ChargeFirstView::kRechargeButtons; ++i) {
    auto* label = dynamic_cast<Label*>(view().GetWidget("lbl_recharge_desc_" + std::to_string(i)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), Language::Instance->TextAt({"ChargeFirst", "RechargeGroup", i, "desc"}));
  }
  for (int i = 1; i <= 3; ++i) dynamic_cast<Widget*>(view().GetWidget("btn_recharge_" + std::to_string(i)))->simulateClick();
  RunFrames(2);
  // Three clicks, two windows: each recorder keeps its own list in click order, so two tabs land
  // on Vip and one on the gift window.
  EXPECT_EQ(Other(ViewName::Vip).opened_tabs, (std::vector<std::optional<int>>{TabIndex::vip_Charge, TabIndex::vip_month_card}));
  EXPECT_EQ(Other(ViewName::PrimordialGiftView).opened_tabs, (std::vector<std::optional<int>>{TabIndex::primordial_gift_mabi}));
  EXPECT_TRUE(view().IsOpen()) << "the window stays open behind";
}

TEST_F(ChargeFirstWindow, TheFirstCloseTakesTheCircleAndTheReleaseGoesBackToPageOne) {
  OpenWindow(3);
  EXPECT_EQ(view().gearIndx, 3);
  view().Close();
  RunFrames(2);
  EXPECT_TRUE(ctrl().view_closed_once);
  // The head bar is told on the first close only; the list keeps this single entry through the
  // second close below.
  EXPECT_EQ(head_calls, (std::vector<std::string>{"RemoveEveryDayOnceCircle"}));
  OpenWindow();
  view().Close();
  RunFrames(2);
  EXPECT_EQ(head_calls.size(), 1u) << "later closes do nothing more";
  // Closing alone does not reset the page. The release follows after kReleaseDelay, and the extra
  // second carries the clock past it; the day list is gone afterwards.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_EQ(view().gearIndx, 1);
  EXPECT_EQ(view().GetDayList(), nullptr);
}

TEST_F(ChargeFirstWindow, TheChargeAgainPopupLeadsToTheStore) {
  ViewManager::Instance->Open(ViewName::ChargeAgainGift);
  RunFrames(4);
  ChargeAgainGiftView& again = *ctrl().GetChargeAgainView();
  ASSERT_TRUE(again.IsOpen());
  dynamic_cast<Widget*>(again.GetWidget("btn_jump"))->simulateClick();
  RunFrames(2);
  // Comparing the whole list also proves that one click opens the store once.
  EXPECT_EQ(Other(ViewName::Vip).opened_tabs, (std::vector<std::optional<int>>{TabIndex::vip_Charge}));
}

}  // namespace
