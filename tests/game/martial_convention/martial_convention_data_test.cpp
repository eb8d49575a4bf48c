// The tournament's model: the bracket built from the participant list (who goes on, who is shown
// out, the links, empty slots, a list of the wrong length, a round past the last), the player's
// rank, the match window and the weekday schedule on the server's clock in a far zone, the red
// dot, the round-reward rows and the shop rows.
#include <gtest/gtest.h>

#include "tournament_host.h"

namespace {

class TournamentModel : public TournamentHost {};

TEST_F(TournamentModel, TheBracketTakesTheWinnersOnAndMarksTheLosers) {
  struct Won {
    int slot, won;
    bool over;
  };
  struct Case {
    const char* what;
    int round;
    std::vector<Won> wins;
    std::vector<int> empty;  // slots with no participant
    // Expected: column 1's slots 1 and 2 out, the first slot's link, column 2's slot 1 (its name).
    bool out1, out2;
    std::optional<int> link;
    std::string next;
  } cases[] = {
      {"both recorded past the column: the second goes on", 1, {{1, 1, false}, {2, 1, false}}, {}, true, false, 2, "P2"},
      {"the first won: a losing second slot stays shown until it is over", 1, {{1, 1, false}}, {}, false, false, 1, "P1"},
      {"the first won, the second is over", 1, {{1, 1, false}, {2, 0, true}}, {}, false, true, 1, "P1"},
      {"the second won: a losing first slot is out at once", 1, {{2, 1, false}}, {}, true, false, 2, "P2"},
      {"undecided with the round past: both out, nobody on", 2, {}, {}, true, true, std::nullopt, ""},
      {"undecided in its round: only the one the server put out", 1, {{1, 0, true}}, {}, true, false, std::nullopt, ""},
      {"facing an empty slot: no advance", 1, {}, {2}, false, false, std::nullopt, ""},
      {"a future match: nothing", 0, {}, {}, false, false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = Players();
    for (const Won& w : c.wins) TournamentHost::Won(list, w.slot, w.won, w.over);
    for (int s : c.empty) list[static_cast<size_t>(s - 1)].name.clear();
    model().SetMartialConventionData(Bracket(c.round, list));
    EXPECT_EQ(Slot(1, 1).isOut, c.out1);
    EXPECT_EQ(Slot(1, 2).isOut, c.out2);
    EXPECT_EQ(Slot(1, 1).linkIndex, c.link);
    EXPECT_EQ(Slot(2, 1).name, c.next);
    if (!c.next.empty()) EXPECT_FALSE(Slot(2, 1).isOut) << "a winner goes on in";
    EXPECT_FALSE(Slot(2, 1).linkIndex) << "a copy carries no link of the column before";
  }
}

TEST_F(TournamentModel, AWholeBracketWithRanks) {
  // The main role in slot 1 wins through to the champion's column; slot 17 reaches the final.
  auto list = Players();
  list[0].id = kMe;
  TournamentHost::Won(list, 1, 5);
  TournamentHost::Won(list, 17, 4, true);
  for (int s = 2; s <= 32; ++s)
    if (s != 17) TournamentHost::Won(list, s, 0, true);
  model().SetMartialConventionData(Bracket(5, list));
  const auto* b = model().GetMartialConventionData();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->size(), 6u);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ((*b)[static_cast<size_t>(c - 1)].size(), size_t{1} << (6 - c)) << c;
  EXPECT_EQ(Slot(6, 1).id, kMe);
  EXPECT_EQ(Slot(5, 2).name, "P17");
  EXPECT_TRUE(Slot(5, 2).isOut);
  EXPECT_EQ(Slot(5, 1).linkIndex, 1);
  EXPECT_EQ(model().GetMyRank(), 1);

  // The runner-up: the main role lost the final.
  TournamentHost::Won(list, 1, 4, true);
  TournamentHost::Won(list, 17, 5);
  model().SetMartialConventionData(Bracket(5, list));
  EXPECT_EQ(model().GetMyRank(), 2);
  // A first-round loser: the last rank.
  TournamentHost::Won(list, 1, 0, true);
  TournamentHost::Won(list, 2, 1);
  model().SetMartialConventionData(Bracket(5, list));
  EXPECT_EQ(model().GetMyRank(), 6);
  // Not among the participants: no rank.
  list[0].id = 1;
  model().SetMartialConventionData(Bracket(5, list));
  EXPECT_EQ(model().GetMyRank(), std::nullopt);
}

TEST_F(TournamentModel, AListOfTheWrongLengthAndARoundPastTheLast) {
  EXPECT_FALSE(model().GetIsOpen());
  EXPECT_EQ(model().GetMartialConventionData(), nullptr);
  EXPECT_EQ(model().GetMyRank(), std::nullopt);
  ClearLog();
  model().SetMartialConventionData(Bracket(1, Players(31)));
  EXPECT_TRUE(LogHas("bracket of 31 participants for 32 slots"));
  EXPECT_TRUE(model().GetIsOpen());
  EXPECT_EQ(model().GetMartialConventionData()->front().size(), 32u);
  EXPECT_TRUE(Slot(1, 32).IsEmpty());
  EXPECT_EQ(Slot(1, 32).index, 1);
  auto more = Players(40);
  TournamentHost::Won(more, 33, 3);  // beyond the column: never read
  model().SetMartialConventionData(Bracket(9, more));
  EXPECT_EQ(model().GetMartialConventionData()->front().size(), 32u);
  EXPECT_EQ(model().GetCurMartialConventionRound(), 5) << "a round above M reads as M";
  EXPECT_TRUE(model().GetIsOpen());
}

TEST_F(TournamentModel, TheMatchWindowAndTheWeekOnTheServersClock) {
  struct Case {
    const char* what;
    int weekday, hour, minute;
    bool in_window;
    int week_day;  // GetMatchTimeRound
    std::vector<std::string> labels;
  } cases[] = {
      {"Wednesday at the opening", 3, 20, 0, true, 3, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"the last minute", 3, 20, 29, true, 3, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"the close minute is outside", 3, 20, 30, false, 3, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"before the opening", 1, 19, 59, false, 1, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"Saturday: the weekday is not the window's", 6, 20, 10, true, 6, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"Sunday 22:59 is still the past week", 0, 22, 59, false, 7, {"5日20时", "6日20时", "7日20时", "8日20时", "9日20时"}},
      {"Sunday 23:00 is the coming week", 0, 23, 0, false, 0, {"12日20时", "13日20时", "14日20时", "15日20时", "16日20时"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(c.weekday, c.hour, c.minute);
    EXPECT_EQ(MartialConventionData::GetWeekend(), c.weekday);
    EXPECT_EQ(MartialConventionData::IsInMatchTime(), c.in_window);
    EXPECT_EQ(MartialConventionCtrl::IsInMatchTime(), c.in_window);
    EXPECT_EQ(MartialConventionData::GetMatchTimeRound(), c.week_day);
    EXPECT_EQ(MartialConventionData::GetMatchTimeList(), c.labels);
  }
  EXPECT_EQ(MartialConventionData::GetCountDownTime(), 60);
}

TEST_F(TournamentModel, TheRedDotWantsTodaysUndecidedMatch) {
  // Round 2: the main role (slot 1) won its first match; its second-round rival (slot 4) too.
  auto list = Players();
  list[0].id = kMe;
  TournamentHost::Won(list, 1, 1);
  TournamentHost::Won(list, 2, 0, true);
  TournamentHost::Won(list, 4, 1);
  TournamentHost::Won(list, 3, 0, true);
  const SCMartialConventionData open = Bracket(2, list);
  auto decided_list = list;
  TournamentHost::Won(decided_list, 4, 2);
  const SCMartialConventionData decided = Bracket(2, decided_list);
  struct Case {
    const char* what;
    int weekday, hour;
    const SCMartialConventionData* bracket;
    int count;
  } cases[] = {
      {"Wednesday inside the window, the pair open", 3, 20, &open, 1},
      {"Wednesday outside the window", 3, 21, &open, 0},
      {"Saturday inside the window", 6, 20, &open, 0},
      {"Sunday inside the window", 0, 20, &open, 0},
      {"the pair decided", 3, 20, &decided, 0},
  };
  EXPECT_EQ(model().GetRemindNum(RemindName::MartialConventionSys), 0) << "no bracket";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(c.weekday, c.hour, 10);
    model().SetMartialConventionData(*c.bracket);
    EXPECT_EQ(model().GetRemindNum(RemindName::MartialConventionSys), c.count);
    // Registered without a window name: the gate never holds the count at 0.
    EXPECT_EQ(model().HandleGetRemindNum(RemindName::MartialConventionSys), c.count);
  }
  EXPECT_EQ(model().GetRemindNum("OtherRemind"), 0);
}

TEST_F(TournamentModel, RoundRewardsAndShopRows) {
  const std::vector<AwardList>& rows = model().GetRewardList();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.front().front().count, 6000) << "the champion's first";
  EXPECT_EQ(rows.back().front().count, 1000);
  EXPECT_EQ(&model().GetRewardList(), &rows) << "built once";
  ASSERT_NE(MartialConventionData::GetRoundReward(), nullptr);
  EXPECT_EQ(MartialConventionData::GetRoundReward()->front().count, 6000);
  EXPECT_EQ(MartialConventionData::GetRoundReward(9), nullptr);

  auto indexes = [&] {
    std::vector<int> out;
    for (const WuDaoHuiShopRow* r : model().GetShopConfig()) out.push_back(r->index);
    return out;
  };
  // Row 3 is limited for good without a limit: never listed.
  EXPECT_EQ(indexes(), (std::vector<int>{1, 2, 4}));
  struct Case {
    int bought_2, bought_1;
    std::vector<int> shown;
  } cases[] = {
      {1, 5, {1, 2, 4}},   // one of two left; a daily row bought out stays
      {2, 0, {1, 4}},      // row 2 bought out: gone
      {-3, 0, {1, 2, 4}},  // a count below 0 is nothing bought
  };
  for (const Case& c : cases) {
    SCWudaoHuiShopBuyData msg;
    msg.shopBuyData[2].buyCount = c.bought_2;
    msg.shopBuyData[1].buyCount = c.bought_1;
    model().SetBuyCountData(msg);
    EXPECT_EQ(indexes(), c.shown) << c.bought_2;
  }
  EXPECT_EQ(model().GetBoughtCount(2), 0);
  EXPECT_EQ(model().GetBoughtCount(99), 0);
}

}  // namespace
