// The fight's screens over the real HUD and the shipped layouts: the result window (the winner
// flag, the fighter cards, the return by button or countdown), the fight timer bar, the loading
// window and the count-down window, on the manual clock and the message time unit.
#include <gtest/gtest.h>

#include "game/cross_king_battle/three_vs_battle_view.h"

#include "config/text/text_tables.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/cross_king_battle/role_info_render.h"
#include "game/time/time_util.h"
#include "king_battle_host.h"
#include "runtime/time_service.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Every test starts with the HUD built and the player at home. From there the helpers change the
// scene, inject server messages and let time pass by hand, and the tests read the outcome back
// from widgets, view state and the requests recorded by the sink. The views are reached through
// king(), so one test can open the same window several times.
class FightScreens : public KingBattleHost {
 protected:
  FightScreens() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // Into the arena, past its entrance (no rival: the count-down hands over at once).
  void EnterArena() {
    LoadScene(kArena);
    Pass(CrossKingBattleLoadingView::kLoadingSeconds + 0.5);
    // The entrance ends in a count-down which, having no seconds to wait for, opens the timer bar.
    // It is closed here so that a test sees only the bar it opens itself.
    king().CloseTopView();
    RunFrames(2);
  }
  // The result travels as an injected server message, not as a direct call on the view, so the
  // data and the opening of the window are exercised too. It is a plain int, which lets a test
  // send a value that is neither win nor lose. The three frames give the window time to open and
  // draw.
  void Result(int result, int job = 2, const std::string& name = "对手") {
    SCCrossKingBattleMatchInfo m;
    m.match_info = MsgKingBattleMatch{CrossKingBattleMatchTag::MATCH_RESULT, result, job, name};
    Inject(m);
    RunFrames(3);
  }
  CrossKingBattleResultView& result() { return *king().GetResultView(); }
  // A missing widget counts as not shown, so a false answer alone does not prove that the name
  // exists in the layout; the cases that expect true do that.
  bool Shown(const char* widget) {
    Node* n = result().GetWidget(widget);
    return n && n->isVisible();
  }
  // Counts what was sent since the last ClearSent, so a test clears the sink before the part it
  // wants to measure.
  size_t Exits() { return RequestsOf(CrossKingBattleReqType::REQ_EXIT_SCENE).size(); }
  // The window closed and released, so that its next opening draws afresh.
  void Release(XuiBaseView& v) {
    if (v.IsOpen()) v.Close();
    // Closing alone is not enough: the window is let go only after kReleaseDelay, and the extra
    // half second steps clearly past it.
    Pass(XuiBaseView::kReleaseDelay + 0.5);
  }
};

// ---------------------------------------------------------------------------------- result

TEST_F(FightScreens, TheWinnerFlagFollowsTheResultOnceAndOnlyInTheArena) {
  EnterArena();
  const struct {
    int result;
    bool left, right;
  } cases[] = {{CrossKingBattleMatchResult::MATCH_RESULT_WIN, true, false},
               {CrossKingBattleMatchResult::MATCH_RESULT_LOSE, false, true},
               {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Result(c.result);
    ASSERT_TRUE(result().IsOpen());
    EXPECT_EQ(Shown("img_winner_flag_left"), c.left);
    EXPECT_EQ(Shown("img_winner_flag_right"), c.right);
    // -1 means no result is waiting. Drawing the flag puts it back to -1, which is why the
    // reopening after the loop shows neither side, even though the last result could otherwise
    // still be there.
    EXPECT_EQ(data().GetResultFlag(), -1) << "spent once drawn";
    Release(result());
  }
  // A window that opens again after the flag was spent shows none.
  king().OpenResultView();
  RunFrames(3);
  EXPECT_FALSE(Shown("img_winner_flag_left"));
  EXPECT_FALSE(Shown("img_winner_flag_right"));
}

TEST_F(FightScreens, EachSideShowsItsCardsAndAOneCardSideStandsInTheMiddle) {
  EnterArena();
  // No result yet: the player's card alone.
  king().OpenResultView();
  RunFrames(3);
  ASSERT_EQ(result().GetLeftCards().size(), 1u);
  EXPECT_TRUE(result().GetRightCards().empty());
  // The second placeholder is the middle place of a side, so a lone card has to take its origin in
  // both directions.
  const Rect middle = result().ph_list.at("ph_left_02");
  EXPECT_FLOAT_EQ(result().GetLeftCards()[0]->GetView()->getPositionX(), middle.origin.x);
  EXPECT_FLOAT_EQ(result().GetLeftCards()[0]->GetView()->getPositionY(), middle.origin.y);
  Release(result());

  // The rival from another server, with a name that carries markup: shown as text.
  SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  // The rival has profession 2 and the player was just given 3, so the two head paths differ and a
  // card filled from the wrong fighter would fail the checks.
  Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN, 2, "{link;x;y}");
  ASSERT_EQ(result().GetRightCards().size(), 1u);
  RoleInfoRender& rival = *result().GetRightCards()[0];
  EXPECT_FLOAT_EQ(rival.GetView()->getPositionX(), result().ph_list.at("ph_right_02").origin.x);
  EXPECT_EQ(RichTextOf(rival.node_t_list.at("rich_name").get()), "{link;x;y}");
  EXPECT_EQ(rival.node_t_list.at("img_head").as<ImageView>()->getTexturePath(), "res/xui/cross_king_battle/head_2_0.png");
  RoleInfoRender& me = *result().GetLeftCards()[0];
  EXPECT_EQ(me.node_t_list.at("img_head").as<ImageView>()->getTexturePath(), "res/xui/cross_king_battle/head_3_0.png");
  EXPECT_EQ(RichTextOf(me.node_t_list.at("rich_name").get()), RoleData::Instance->role_vo().name);
  Release(result());

  // A result without the rival's profession or name: the default head and an empty name.
  Result(CrossKingBattleMatchResult::MATCH_RESULT_LOSE, 0, "");
  ASSERT_EQ(result().GetRightCards().size(), 1u);
  EXPECT_EQ(result().GetRightCards()[0]->node_t_list.at("img_head").as<ImageView>()->getTexturePath(),
            "res/xui/cross_king_battle/head_0_0.png");
  EXPECT_EQ(RichTextOf(result().GetRightCards()[0]->node_t_list.at("rich_name").get()), "");
}

TEST_F(FightScreens, TheReturnAsksToLeaveOnceWhicheverWayItComes) {
  EnterArena();
  struct Case {
    const char* what;
    double press_at;  // < 0: no press
    int presses;
    size_t exits_before_10s, exits_after;
  } cases[] = {
      {"left alone: one request 10 s after opening", -1, 0, 0, 1},
      {"pressed at 4 s: one request then, none after", 4, 1, 1, 1},
      {"pressed twice: still one", 4, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink().ClearSent();
    // Gives the rival record a non-zero end, so that the zero read after a press shows it was
    // really reset.
    SetRivalEnd(100);
    Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN);
    ASSERT_TRUE(result().IsOpen());
    if (c.press_at >= 0) {
      Pass(c.press_at);
      // Calls the handler directly with no frame in between, so the second press arrives even
      // though the first has already begun the return. A tap on the widget might not get through
      // to test that.
      for (int i = 0; i < c.presses; ++i) result().OnClickReturnMyServer();
      RunFrames(2);
      EXPECT_FALSE(result().IsOpen());
      EXPECT_EQ(data().GetPKEndTime(), 0) << "the rival is forgotten";
    }
    // Brings each case to about 9.5 s after opening, just short of the 10 s return. With a press
    // at 4 s it waits another 5.5 s; the -1 of the case without a press is raised to 0, so that
    // one waits the full 9.5 s.
    Pass(9.5 - std::max(0.0, c.press_at));
    EXPECT_EQ(Exits(), c.exits_before_10s);
    // Goes on to about 22.5 s, past the moment of the automatic return and more than another 10 s,
    // so a count-down that kept running or started again would show up as an extra request.
    Pass(13);
    EXPECT_EQ(Exits(), c.exits_after);
    EXPECT_FALSE(result().IsOpen());
    EXPECT_EQ(result().GetCountDown(), CrossKingBattleData::GetReturnMyServerCountDownTime()) << "back at rest";
    EXPECT_FALSE(result().IsCountingDown());
    Release(result());
  }
  // The button is the return too.
  sink().ClearSent();
  Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN);
  TapNode(result().GetWidget("btn_return"));
  RunFrames(2);
  EXPECT_EQ(Exits(), 1u);
}

TEST_F(FightScreens, ClosedByTheHopHomeOrOpenedOutsideTheArenaItAsksNothing) {
  EnterArena();
  sink().ClearSent();
  Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN);
  king().OpenEnterExitCrossView(CrossKingBattleEnterExitCrossView::kShowEnter);
  EXPECT_TRUE(result().IsOpen()) << "the hop there leaves it";
  king().OpenEnterExitCrossView(CrossKingBattleEnterExitCrossView::kShowExit);
  EXPECT_FALSE(result().IsOpen()) << "the hop home closes it";
  // Longer than the 10 s return, so no request means the count-down ended with the window.
  Pass(12);
  EXPECT_EQ(Exits(), 0u);
  king().CloseEnterExitCrossView();
  Release(result());

  // At home: no flag, no card, and the button only closes.
  LoadScene(kHome);
  RunFrames(2);
  sink().ClearSent();
  Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN);
  ASSERT_TRUE(result().IsOpen());
  EXPECT_FALSE(Shown("img_winner_flag_left"));
  EXPECT_TRUE(result().GetLeftCards().empty());
  EXPECT_TRUE(result().GetRightCards().empty());
  // The win is still stored as 1, because a window outside the arena draws no flag and so leaves
  // it unspent.
  EXPECT_EQ(data().GetResultFlag(), 1) << "only the arena's window spends it";
  TapNode(result().GetWidget("btn_return"));
  RunFrames(2);
  EXPECT_FALSE(result().IsOpen());
  Pass(12);
  // Looks at requests of every type, not only the exit, after both the press and the time the
  // automatic return would have taken.
  EXPECT_TRUE(Requests().empty());
}

// ---------------------------------------------------------------------------------- timer bar

TEST_F(FightScreens, TheTimerBarCountsTheFightDownAndClosesOneTickAfterZero) {
  struct Case {
    const char* what;
    std::optional<double> end_in;  // none: a rival record without an end
    // One more than the whole seconds left: 20 s ahead gives 21. A past or absent end counts as 0
    // left and gives 1.
    int first;                     // what the bar shows at opening and at its first tick
  } cases[] = {{"20 s left", 20, 21}, {"an end already past", -10, 1}, {"no end time", std::nullopt, 1}};
  EnterArena();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.end_in) SetRivalEnd(*c.end_in);
    else data().ResetRivalInfo();
    king().OpenTopView();
    CrossKingBattleTopView& top = *king().GetTopView();
    ASSERT_TRUE(top.IsOpen());
    std::vector<std::string> shown;
    // Half a second puts each reading between two ticks, so every later step of 1 s crosses
    // exactly one.
    Pass(0.5);
    shown.push_back(top.GetTimeText());
    // The limit only ends the loop if the bar never closes. The longest case needs 24 readings:
    // one at opening, 22 from 21 down to 0, and the end text.
    while (top.IsOpen() && shown.size() < 40) {
      Pass(1);
      shown.push_back(top.GetTimeText());
    }
    // The first value is expected twice, at opening and again at the first tick. For an end
    // already past the list is 1, 1, 0 and then the end text, which is still readable after the
    // bar has closed because its release comes later.
    std::vector<std::string> want = {TimeUtil::FormatSecond(c.first, 3)};
    for (int s = c.first; s >= 0; --s) want.push_back(TimeUtil::FormatSecond(s, 3));
    want.push_back(CrossKingBattleTopView::kEndText);
    EXPECT_EQ(shown, want);
    EXPECT_FALSE(top.IsOpen());
    Pass(XuiBaseView::kReleaseDelay + 0.5);
    EXPECT_EQ(top.GetShowSeconds(), 0) << "the release sets it back";
  }
}

TEST_F(FightScreens, TheTimerBarStandsAtTheTopRightAndOnlyInTheArena) {
  king().OpenTopView();
  RunFrames(3);
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop)) << "not outside the arena";
  EnterArena();
  SetRivalEnd(60);
  king().OpenTopView();
  RunFrames(3);
  CrossKingBattleTopView& top = *king().GetTopView();
  ASSERT_TRUE(top.IsOpen());
  EXPECT_EQ(top.GetZOrder(), CrossKingBattleTopView::kZOrder);
  EXPECT_FALSE(top.IsModal());
  Node* root = top.GetRootNode();
  const Size screen = king_battle_view::ScreenSize();
  EXPECT_FLOAT_EQ(root->getPositionX(), screen.width);
  // The left side is the root's upper edge, taking its y as the middle of its height.
  EXPECT_FLOAT_EQ(root->getPositionY() + root->getContentSize().height / 2, screen.height - CrossKingBattleTopView::kTopMargin);
  // A result closes it.
  Result(CrossKingBattleMatchResult::MATCH_RESULT_WIN);
  EXPECT_FALSE(top.IsOpen());
}

TEST_F(FightScreens, AnEndFarAheadShowsItsSecondsWithoutOverflow) {
  EnterArena();
  // The largest possible end time: adding to it, or squeezing the remaining seconds into a smaller
  // type, could wrap to a negative number, which the checks on the sign and on a '-' in the text
  // would catch.
  data().SetCurRivalInfo(MsgKingBattleRival{std::numeric_limits<int64_t>::max()});
  EXPECT_GT(data().GetPKEndTime(), 0);
  EXPECT_GT(data().GetCountDownTotalTime(), 0);
  king().OpenTopView();
  // Covers the text at opening and the one written by the first tick.
  Pass(1.5);
  const std::string text = king().GetTopView()->GetTimeText();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('-'), std::string::npos);
}

// ---------------------------------------------------------------------------------- entrance

TEST_F(FightScreens, TheLoadingBarEndsFiveSecondsAfterItsLayoutWhateverTheCountShows) {
  LoadScene(kArena);
  CrossKingBattleLoadingView& loading = *king().GetLoadingView();
  // The layout does not arrive with the scene, and the five seconds run from its loading, so the
  // timing below starts only here.
  ASSERT_TRUE(RunUntil([&] { return loading.IsLoaded(); }));
  ASSERT_NE(loading.GetBar(), nullptr);
  EXPECT_FLOAT_EQ(loading.GetBar()->GetTargetPercent(), 100);
  ASSERT_NE(loading.GetBar()->GetHead(), nullptr);
  EXPECT_FLOAT_EQ(loading.GetBar()->GetHead()->getScale(), CrossKingBattleLoadingView::kTailScale);
  EXPECT_FALSE(loading.GetWidget("layout_role_card")->isVisible());
  Node* count_layer = loading.GetWidget("layout_num");
  EXPECT_FALSE(count_layer->isVisible()) << "until the upper half is in";
  EXPECT_EQ(loading.GetNumber()->GetText(), std::to_string(CrossKingBattleData::GetCountDownTime()));
  Pass(CrossKingBattleLoadingView::kEntranceSeconds + 0.1);
  EXPECT_TRUE(count_layer->isVisible());
  // Together with the wait before it this comes to kLoadingSeconds less 0.2, or 4.8 s. Four whole
  // seconds have gone, hence the count less 4, and the bar is just short of full.
  Pass(CrossKingBattleLoadingView::kLoadingSeconds - CrossKingBattleLoadingView::kEntranceSeconds - 0.3);
  EXPECT_TRUE(loading.IsOpen());
  EXPECT_EQ(loading.GetNumber()->GetText(), std::to_string(CrossKingBattleData::GetCountDownTime() - 4));
  EXPECT_LT(loading.GetBar()->GetCurPercent(), 100);
  Pass(0.3);
  EXPECT_FALSE(loading.IsOpen()) << "done at 5 s, the count half way";
  // The arena is not the three-versus-three scene, so the end of the loading must not bring up the
  // teams' window.
  EXPECT_FALSE(king().GetBattleHpView()->IsOpen());

  // In the three-versus-three scene the teams' HP window follows at once.
  LoadScene(1500);
  ASSERT_TRUE(RunUntil([&] { return loading.IsLoaded(); }));
  Pass(CrossKingBattleLoadingView::kLoadingSeconds + 0.05);
  EXPECT_FALSE(loading.IsOpen());
  ThreeVsBattleView& hp = *king().GetBattleHpView();
  EXPECT_TRUE(hp.IsOpen());
  // Waiting for the last slot as well as the layout makes sure the loop below finds them all.
  // Slots are numbered from 1 to kSlots, and a number beyond that gives null.
  ASSERT_TRUE(RunUntil([&] { return hp.IsLoaded() && hp.GetSlot(ThreeVsBattleView::kSlots); }));
  for (int i = 1; i <= ThreeVsBattleView::kSlots; ++i) {
    TvTPlayerHpRender* slot = hp.GetSlot(i);
    ASSERT_NE(slot, nullptr) << i;
    ASSERT_NE(slot->bar(), nullptr);
    EXPECT_FLOAT_EQ(slot->bar()->getPercent(), 100) << i;
    EXPECT_FALSE(slot->cover()->isVisible()) << i;
    EXPECT_FALSE(slot->offline()->isVisible()) << i;
    EXPECT_FLOAT_EQ(slot->GetView()->getAnchorPoint().x, 0.5f);
  }
  EXPECT_EQ(hp.GetSlot(ThreeVsBattleView::kSlots + 1), nullptr);
  // Any other scene closes it; a second one finds it closed.
  LoadScene(kHome);
  EXPECT_FALSE(hp.IsOpen());
  LoadScene(kArena);
  EXPECT_FALSE(hp.IsOpen());
}

TEST_F(FightScreens, TheCountDownShowsTheLastSecondsThenStartThenTheTimerBar) {
  EnterArena();
  // The server's clock on a whole second, the fight's start exactly 3 s ahead.
  TimeService::Instance->SyncServerTime(kServerNow + 1000);
  const int64_t now = static_cast<int64_t>(ServerMini());
  // The start is the end less the fight's length plus the count-down time. Put in reverse, this
  // end gives a start at now + 3, whatever those two lengths are.
  data().SetCurRivalInfo(MsgKingBattleRival{now + kFightLength - CrossKingBattleData::GetCountDownTime() + 3});
  king().OpenCountDownView();
  CrossKingBattleCountDownView& cd = *king().GetCountDownView();
  // "-" stands for a number that is missing or hidden, while an empty string is a visible number
  // with no text yet. The checks before the first tick and after the last one depend on telling
  // them apart.
  auto number = [&] { return cd.GetNumber() && cd.GetNumber()->GetView()->isVisible() ? cd.GetNumber()->GetText() : std::string("-"); };
  auto start_shown = [&] { return cd.GetStartImage() && cd.GetStartImage()->isVisible(); };
  Pass(0.5);
  ASSERT_TRUE(cd.IsOpen());
  EXPECT_EQ(number(), "") << "nothing before the first tick";
  for (const char* want : {"3", "2", "1"}) {
    Pass(1);
    EXPECT_EQ(number(), want);
    EXPECT_FALSE(start_shown());
  }
  Pass(1);
  EXPECT_TRUE(start_shown()) << "the fourth tick";
  EXPECT_EQ(number(), "-");
  EXPECT_TRUE(cd.IsOpen()) << "while it fades";
  // The timer bar has to wait for the start image to finish fading; the count-down window opens it
  // as it closes.
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop));
  Pass(CrossKingBattleCountDownView::kStartFadeSeconds);
  EXPECT_FALSE(cd.IsOpen());
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleTop));
}

TEST_F(FightScreens, ACountDownOpenedAfterTheStartHandsOverAtOnce) {
  struct Case {
    const char* what;
    int scene;
    bool rival_end;  // false: a rival record without an end
    bool top_bar;
  } cases[] = {{"arena, start past", kArena, true, true},
               {"arena, no end", kArena, false, true},
               {"three-versus-three", 1500, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadScene(c.scene);
    Pass(CrossKingBattleLoadingView::kLoadingSeconds + 0.5);
    // The entrance has already run its own count-down and may have opened the bar, as may the case
    // before. Closing it makes the last check speak only for the count-down opened below.
    king().CloseTopView();
    if (c.rival_end) SetRivalEnd(100);  // its start lies long past
    else data().SetCurRivalInfo(MsgKingBattleRival{});
    // A start in the past and a missing end both give 0, never a negative number.
    EXPECT_EQ(CrossKingBattleCountDownView::SecondsToStart(), 0);
    king().OpenCountDownView();
    RunFrames(4);
    EXPECT_FALSE(king().GetCountDownView()->IsOpen());
    // In the three-versus-three scene the count-down closes just the same but opens no timer bar,
    // which belongs to the arena.
    EXPECT_EQ(IsOpen(ViewName::CrossKingBattleTop), c.top_bar);
  }
}

}  // namespace
