// The arena controller's messages and requests: what each message stores, flushes, recounts and
// opens or closes; the requested area; which of the arena and the tournament a match answer is
// for; the open state closing the arena's windows; the reminders and their group; bad input.
#include <gtest/gtest.h>

#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/military/military_data.h"
#include "king_battle_host.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_services.h"

namespace {

using KingBattleCtrlTest = KingBattleHost;

// Result defaults to 0, which the match and cancel answers take as success; for a fight's end the
// same field carries the outcome. The 2 is the rival's profession, which later appears on the
// right-hand card.
SCCrossKingBattleMatchInfo Match(int sctype, int result = 0) {
  SCCrossKingBattleMatchInfo m;
  m.match_info = MsgKingBattleMatch{sctype, result, 2, "对手"};
  return m;
}

TEST_F(KingBattleCtrlTest, RequestsTakeZeroForWhatIsNotGivenAndACode4RemembersTheArea) {
  CrossKingBattleCtrl::SendCrossKingBattleReq();
  // A ranking request also carries an index, yet it must leave the remembered area unset. That is
  // why the empty area is checked before the code 4 request goes out.
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_RANKING_INFO, 3);
  EXPECT_FALSE(king().GetRequestedArea());
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_MATCH_GAME, 2);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].opType, 0);
  EXPECT_EQ(sent[0].index, 0);
  EXPECT_EQ(sent[1].opType, 1);
  EXPECT_EQ(sent[1].index, 3);
  // The getter returns an optional, so this comparison fails both for a wrong area and for one
  // that was not remembered.
  EXPECT_EQ(king().GetRequestedArea(), 2);
  CrossKingBattleCtrl::SendGoToBattlefield();
  CrossKingBattleCtrl::SendGoToBattlefield(1);
  const auto bf = sink().Sent<CSBattlefieldReq>();
  ASSERT_EQ(bf.size(), 2u);
  EXPECT_EQ(bf[0].opType, 0);
  EXPECT_EQ(bf[1].opType, 1);
  CrossKingBattleCtrl::SendCrossThreeVSThreeReq(3);
  // Five is the three arena requests plus the two battlefield requests above; a sixth would mean
  // this call had reached the sink.
  EXPECT_EQ(sink().sent().size(), 5u) << "the three-versus-three request sends nothing";
}

TEST_F(KingBattleCtrlTest, EachArenaMessageStoresThenNotifies) {
  ViewManager::Instance->Open(ViewName::CrossKingBattle);
  RunFrames(3);
  ASSERT_TRUE(IsOpen(ViewName::CrossKingBattle));
  // Dereferencing the view relies on the window being loaded, hence the frames and the assertion
  // before it. The reference is used down to the alert check, so the arena window has to stay open
  // until then.
  CrossKingBattleView& arena = *king().GetView();
  const int recounts_before = reminds().GetRemind(RemindName::CrossKingBattleView);

  SCCrossKingBattleRankingInfo rank;
  rank.ranking_index = 1;
  rank.ranking_info = std::vector<MsgKingBattleRankEntry>{{"甲", 900}};
  Inject(rank);
  // One entry was sent and 32 rows come back, because the model fills the remaining rewarded
  // positions with vacant places.
  EXPECT_EQ(data().GetRankingInfoByIndex(1).size(), 32u);
  rank.ranking_info.reset();
  // The index moves to an area not stored so far, since area 1 would still show its 32 rows. The
  // model itself turns a missing list into vacant rows, so an empty area 2 shows that the
  // controller did not pass the message on.
  rank.ranking_index = 2;
  Inject(rank);
  EXPECT_TRUE(data().GetRankingInfoByIndex(2).empty()) << "no list stores nothing";

  SCCrossKingBattlePersonalInfo personal;
  personal.dailyCount = 4;
  personal.my_history_list = std::vector<MsgKingBattleHistory>{{1, 2}, {0, 1}};
  Inject(personal);
  EXPECT_TRUE(data().GetMyRankingInfo().empty()) << "no records without my_ranking_info";
  EXPECT_EQ(data().GetMyHistoryList().size(), 2u);
  personal.my_ranking_info = std::vector<MsgKingBattleMyRank>{{10, 1}, {20, 2}, {30, 3}};
  // The two lists are independent optionals: first the history comes without the records, now the
  // records come without the history, and each message touches just the list it carries.
  personal.my_history_list.reset();
  Inject(personal);
  EXPECT_EQ(data().GetMyRankingInfo().size(), 3u);
  EXPECT_EQ(data().GetMyHistoryList().size(), 2u) << "an absent history keeps the old one";
  // The arena's reminder number must be the same after the ranking and personal messages as it was
  // before them.
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossKingBattleView), recounts_before);

  SCCrossKingBattleMatchRivalInfo rival;
  Inject(rival);
  EXPECT_FALSE(data().GetCurRival().pk_end_time);
  // The end time is an absolute server time in seconds. With 100 seconds to go the clock reads
  // about 99, and the bound of 90 leaves room for time that passes while the message is handled.
  rival.rival_info = MsgKingBattleRival{static_cast<int64_t>(ServerMini()) + 100};
  Inject(rival);
  EXPECT_GT(data().GetPKEndTime(), 90);

  // A fight's end: the top bar closes and the result window opens.
  data().SetMatchIndex(0);
  LoadScene(kArena);
  // The top bar has to be really open before the result arrives, otherwise finding it closed
  // afterwards would prove nothing.
  king().OpenTopView();
  RunFrames(2);
  ASSERT_TRUE(IsOpen(ViewName::CrossKingBattleTop));
  // Every answer re-applies the battlefield tab's lock from the matching flag.
  king().is_matching = true;
  Inject(Match(CrossKingBattleMatchTag::MATCH_RESULT, CrossKingBattleMatchResult::MATCH_RESULT_WIN));
  EXPECT_TRUE(arena.IsBattlefieldTabLocked());
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop));
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleResult));
  // Stops the test here if no result was stored, because the next line dereferences the optional.
  ASSERT_TRUE(data().GetLastResult());
  EXPECT_EQ(data().GetLastResult()->match_info->result, 1);
  EXPECT_EQ(data().GetRightRoleDataList().size(), 1u);
  // Every sctype ends with the tab state, an unknown one too; a message without its record does
  // nothing at all.
  king().is_matching = false;
  // The matching flag is already false, so a handler that ran to its end would unlock the tab. The
  // tab staying locked shows that a message without its record returns early; the unknown code 9
  // that follows does reach the end and unlocks it.
  Inject(SCCrossKingBattleMatchInfo{});
  EXPECT_TRUE(arena.IsBattlefieldTabLocked());
  Inject(Match(9));
  EXPECT_FALSE(arena.IsBattlefieldTabLocked());

  SCBattlefieldAlert alert;
  alert.nState = 4;
  Inject(alert);
  // The alert is read from the view and not from the model: the controller hands it to the open
  // window.
  EXPECT_EQ(arena.last_alert, 4);
  SCCreatorBattleResultInfo creator;
  creator.nMyCamp = 1;
  creator.nWinCamp = 2;
  Inject(creator);
  EXPECT_EQ(data().GetCreatorMyCamp(), 1);
  EXPECT_EQ(data().GetCreatorWinCamp(), 2);
  EXPECT_TRUE(IsOpen(ViewName::CreatorResultView));
}

TEST_F(KingBattleCtrlTest, AMatchAnswerSetsTheAreaAskedForInThisRun) {
  Inject(Match(CrossKingBattleMatchTag::MATCH));
  EXPECT_EQ(data().GetMatchIndex(), 0) << "no code 4 sent in this run";
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_MATCH_GAME, 2);
  // Each nonzero result counts as a refusal: it is logged with its number and the match index
  // stays 0.
  for (int refused = 1; refused <= 6; ++refused) {
    Inject(Match(CrossKingBattleMatchTag::MATCH, refused));
    EXPECT_EQ(data().GetMatchIndex(), 0) << refused;
    EXPECT_TRUE(LogHas("match refused, result " + std::to_string(refused)));
  }
  // No new request is sent here. The area 2 remembered from the earlier code 4 survives all six
  // refusals and is used by the first answer with result 0.
  Inject(Match(CrossKingBattleMatchTag::MATCH));
  EXPECT_EQ(data().GetMatchIndex(), 2);
  Inject(Match(CrossKingBattleMatchTag::CANCEL_MATCH, 1));
  EXPECT_EQ(data().GetMatchIndex(), 2) << "a failed cancel changes nothing";
  Inject(Match(CrossKingBattleMatchTag::CANCEL_MATCH));
  EXPECT_EQ(data().GetMatchIndex(), 0);
}

// Which side a match or cancel answer is for. The tournament's daily window is 20:00-20:30 of the
// server's clock; `saturday_in_window` puts the clock on a Saturday inside it.
TEST_F(KingBattleCtrlTest, AnAnswerGoesToWhoeverAskedForIt) {
  // 2027-01-02 is a Saturday; 20:10 UTC (the server's zone is UTC here).
  constexpr double kSaturdayInWindow = 1798920600;
  // 11400 seconds before the other clock, which is 3 hours 10 minutes: 20:10 becomes 17:00, before
  // the window opens.
  constexpr double kOutside = 1798909200;  // the same day, 17:00
  // The last code sent decides: 4 and 5 point to the arena, 7 to the tournament. With nothing sent
  // the clock decides, and inside the window the answer goes to the tournament.
  struct Case {
    const char* what;
    double clock;
    std::vector<std::pair<int, int>> sent;  // requests before the answer
    bool tournament_waiting;                // the tournament's match flag before the answer
    int sctype;
    int arena_index, tournament_flag;       // after the answer
  } cases[] = {
      {"code 7 inside the window: the tournament", kSaturdayInWindow, {{7, 0}}, false, 1, 0, 1},
      {"code 4 inside the window, on a Saturday: the arena", kSaturdayInWindow, {{4, 3}}, false, 1, 3, 0},
      {"code 7 then code 4: the arena", kSaturdayInWindow, {{7, 0}, {4, 2}}, false, 1, 2, 0},
      {"a cancel after code 5: the arena", kSaturdayInWindow, {{4, 1}, {5, 1}}, true, 2, 0, 1},
      {"a cancel after code 7 while the tournament waits: the tournament", kOutside, {{7, 0}}, true, 2, 1, 0},
      {"a cancel after code 4, the tournament not waiting: the arena", kSaturdayInWindow, {{4, 1}}, false, 2, 0, 0},
      {"nothing sent, inside the window: the tournament", kSaturdayInWindow, {}, false, 1, 0, 1},
      {"nothing sent, outside the window: the arena", kOutside, {}, false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh controller the codes remembered from the previous case would steer this one,
    // and the two cases that send nothing would never reach the choice by clock.
    RebuildKing();  // a new run of the controller: nothing sent yet
    TimeService::Instance->SetServerZoneOffset(0);
    TimeService::Instance->SyncServerTime(c.clock);
    tournament().data->SetMatchIndex(c.tournament_waiting ? 1 : 0);
    for (auto [op, index] : c.sent) CrossKingBattleCtrl::SendCrossKingBattleReq(op, index);
    // A cancel starts with the arena matched in area 1, so the outcome can be seen: 0 afterwards
    // means the arena took the answer, 1 means it was left alone. A match answer starts from 0.
    data().SetMatchIndex(c.sctype == 2 ? 1 : 0);
    Inject(Match(c.sctype));
    // Both sides are checked in each case, because the side that was not addressed must keep the
    // value it had before.
    EXPECT_EQ(data().GetMatchIndex(), c.arena_index);
    EXPECT_EQ(tournament().data->reqMatchIndex, c.tournament_flag);
  }
}

TEST_F(KingBattleCtrlTest, TheArenaClosedClosesItsWindowsAndTheRules) {
  int rules_closed = 0;
  DescTipService rules;
  // The second callback counts closings. It captures the counter by reference, so the counter is
  // declared first and outlives the service.
  rules.SetOpener([](const std::string&, const std::string&) {}, [&] { ++rules_closed; });
  rules.SetContent("规则", "标题");
  const char* windows[] = {ViewName::CrossKingBattle, ViewName::CrossKingBattleRanking, ViewName::CrossKingBattleBaoXiang,
                           ViewName::CrossKingBattleHistory};
  // Run before each case, since a closing case leaves all four windows shut. A failed assertion in
  // here leaves just the lambda, not the test.
  auto open_all = [&] {
    for (const char* w : windows) ViewManager::Instance->Open(w);
    RunFrames(3);
    for (const char* w : windows) ASSERT_TRUE(IsOpen(w)) << w;
  };
  // The order matters, because a message without a value keeps the state left by the case before
  // it: after 1 the windows stay open, after 0 they are closed again. A value of 2 closes like 0
  // does.
  struct Case {
    std::optional<int32_t> is_open;
    bool closed;
  } cases[] = {{1, false}, {std::nullopt, false}, {0, true}, {std::nullopt, true}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.is_open.value_or(-1));
    open_all();
    const int rules_before = rules_closed;
    Inject(SCCrossKingBattleStateInfo{c.is_open});
    for (const char* w : windows) EXPECT_EQ(!IsOpen(w), c.closed) << w;
    // The rules are closed exactly once per closing message, also when the message only repeats a
    // closed state.
    EXPECT_EQ(rules_closed - rules_before, c.closed ? 1 : 0);
  }
  EXPECT_TRUE(rules.GetContent().empty()) << "closing forgets the rules text";
}

TEST_F(KingBattleCtrlTest, TheGroupCountsTheArenaAndTheMilitaryTrack) {
  SetJunLingUpgradable(true);
  // Both members are recounted by hand before the group is read. The expected group total of 1 is
  // the military track's 1 from the tokens plus the arena's own 0.
  reminds().DoRemind(RemindName::CrossKingMilitaryView);
  reminds().DoRemind(RemindName::CrossKingBattleView);
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossKingMilitaryView), 1);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::CrossKingBattleGroup), 1);
}

}  // namespace
