// The tournament's controller and the services it leans on: the singleton, the bracket message
// (the gate, the red dot), the operation result that recounts it, the myth store request, the wait
// overlay with its one-minute count, and the hand-off of the arena's match answers.
#include <gtest/gtest.h>

#include "config/server/common_def.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/guide/fun_open_checks.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/myth/myth_ctrl.h"
#include "platform/scene/label.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/myth_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "tournament_host.h"

namespace {

// Drives the controller from outside and reads what comes of it in the model, the reminders, the
// log and the sent requests. The fixture first brings up the HUD and the home scene, then each
// test injects server messages, moves the clock or fires a connection event. Bracket tests start
// from one prepared bracket with an open pair, and the arena test from a bare match answer. The
// overlay helpers read as empty or hidden while no overlay exists, so they may be called before
// the first match.
class TournamentCtrl : public TournamentHost {
 protected:
  TournamentCtrl() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // A bracket in round 2 whose second-round pair of the main role (slots 1 and 4) is open.
  static SCMartialConventionData OpenPair() {
    auto list = Players();
    list[0].id = kMe;
    // First-round pairs are slots 1-2 and 3-4. One win each takes slots 1 and 4 into column 2, and
    // since neither has a second win, their round 2 match is undecided.
    Won(list, 1, 1);
    Won(list, 2, 0, true);
    Won(list, 4, 1);
    Won(list, 3, 0, true);
    return Bracket(2, list);
  }
  SCCrossKingBattleMatchInfo Match(int sctype) {
    SCCrossKingBattleMatchInfo m;
    m.match_info = MsgKingBattleMatch{sctype, 0, 0, ""};
    return m;
  }
  std::string WaitText() { return tournament().GetWaitLabel() ? tournament().GetWaitLabel()->getString() : ""; }
  bool OverlayShown() { return tournament().GetWaitOverlay() && tournament().GetWaitOverlay()->isVisible(); }
};

TEST_F(TournamentCtrl, ASecondControllerIsRefusedWithItsText) {
  // Emptied first, so the text found below can only come from the second construction.
  ClearLog();
  EXPECT_THROW(MartialConventionCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[MartialConventionCtrl] Attemp to create a singleton twice !"));
  // The refused constructor must leave the instance pointing at the first controller.
  EXPECT_EQ(MartialConventionCtrl::Instance, &tournament());
}

TEST_F(TournamentCtrl, TheGateAnswersForBothWindowsFromTheirModels) {
  auto allowed = [](const char* view) {
    // No answer at all counts as a refusal here, the same as an answer that does not allow.
    const auto a = fun_open_checks::Ask(view, std::nullopt);
    return a && a->allowed;
  };
  EXPECT_FALSE(allowed(ViewName::MartialConventionView)) << "before the first bracket";
  Inject(OpenPair());
  EXPECT_TRUE(allowed(ViewName::MartialConventionView));
  // The bracket stays for the run: a dropped connection keeps it.
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, 0);
  EXPECT_TRUE(allowed(ViewName::MartialConventionView));
  CrossExpeditionData expedition;
  EXPECT_TRUE(allowed(ViewName::CrossExpeditionView));
}

TEST_F(TournamentCtrl, TheBracketAndOperationResultThirtyRecountTheRedDot) {
  ChopKillCtrl chop;
  // Outside the window the bracket counts 0; the window's opening recounts nothing.
  SetClock(3, 19, 50);
  Inject(OpenPair());
  EXPECT_EQ(reminds().GetRemind(RemindName::MartialConventionSys), 0);
  // Wednesday 20:05 lies inside the 20:00 to 20:30 window, yet the count stays 0: it is a stored
  // value that moves only on a recount.
  SetClock(3, 20, 5);
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind(RemindName::MartialConventionSys), 0);
  SCOpResult other;
  other.opType = 29;
  // The result differs from the one sent later as well, so a recount triggered by a success
  // instead of the kind would show here.
  other.nResult = 1;
  Inject(other);
  EXPECT_EQ(reminds().GetRemind(RemindName::MartialConventionSys), 0) << "another kind recounts nothing";
  SCOpResult mine;
  mine.opType = OpTypeResult::Cross1v1Eliminate;
  mine.nResult = 0;  // whatever the result
  Inject(mine);
  EXPECT_EQ(reminds().GetRemind(RemindName::MartialConventionSys), 1);
  // A new bracket recounts by itself: the pair decided.
  auto decided = OpenPair();
  // A second win for slot 4 settles its round 2 match against slot 1, so the count falls to 0 with
  // the clock still inside the window.
  Won(decided.mcData, 4, 2);
  Inject(decided);
  EXPECT_EQ(reminds().GetRemind(RemindName::MartialConventionSys), 0);
}

TEST_F(TournamentCtrl, ABracketWhoseIndexIsNoNumberIsDroppedAndTheLastOneKept) {
  Inject(OpenPair());
  ASSERT_EQ(model().GetCurMartialConventionRound(), 2);
  // Round 3 with one participant whose index comes as a text.
  std::string body;
  // Packed by hand, because the message struct has no way to hold a text as the index. The outer
  // array holds the round and the list; the list holds one participant of six fields, the last of
  // them the wrong type.
  netcodec::Packer p(body);
  p.Array(2);
  p.Int(3);
  p.Array(1);
  p.Array(6);
  p.Int(kMe);
  p.Str("P1");
  p.Int(1);
  p.Int(2);
  p.Int(0);
  p.Str("一");
  std::string frame;
  // The header carries the body's length, so it can only be written once the body is complete.
  netframe::AppendHeader(frame, SCMartialConventionData::kMsgType, static_cast<uint32_t>(body.size()));
  ClearLog();
  sink().InjectBytes(frame + body);
  RunFrames(2);
  EXPECT_TRUE(LogHas("SCMartialConventionData dropped"));
  // The round, 3, is readable and comes before the bad field, so a decoder that filled the model
  // as it went would leave 3 here.
  EXPECT_EQ(model().GetCurMartialConventionRound(), 2);
  EXPECT_EQ(Slot(2, 1).id, kMe);
}

TEST_F(TournamentCtrl, TheMythStoreRequestSendsZeroForWhatIsNotGiven) {
  MythCtrl myth;
  // The count is left out, and the request must still go out, once.
  MythCtrl::BuyItemFromStore(2, 7);
  const auto sent = sink().Sent<CSBuyItemMythShop>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].buy_type, 2);
  EXPECT_EQ(sent[0].buy_id, 7);
  EXPECT_EQ(sent[0].buy_count, 0);
}

TEST_F(TournamentCtrl, TheWaitOverlayCountsAMinuteAndKeepsTheFlag) {
  EXPECT_EQ(tournament().GetWaitOverlay(), nullptr) << "made on the first use";
  tournament().SetMatchIndex(1);
  Node* overlay = tournament().GetWaitOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getLocalZOrder(), COMMON_CONSTS::ZORDER_SYSTEM_HINT);
  EXPECT_EQ(overlay->getParent(), HandleRenderUnit->GetUiRoot());
  const Size screen = HandleRenderUnit->GetSize();
  EXPECT_FLOAT_EQ(overlay->getPositionX(), screen.width / 2);
  EXPECT_FLOAT_EQ(overlay->getPositionY(), screen.height / 2 + 100);
  // With no size of its own the overlay is a bare point 100 above the middle, and the tip at -50
  // sits 50 above the middle.
  EXPECT_EQ(overlay->getContentSize().width, 0);
  EXPECT_EQ(overlay->getContentSize().height, 0);
  ASSERT_NE(tournament().GetWaitTipLabel(), nullptr);
  EXPECT_EQ(tournament().GetWaitTipLabel()->getString(), "等待玩家匹配中，倒计时结束若对手未匹配则判负");
  EXPECT_FLOAT_EQ(tournament().GetWaitTipLabel()->getPositionY(), -50);
  EXPECT_TRUE(OverlayShown());
  // Every remaining second from 60 down to 1, one a second, then hidden.
  std::vector<std::string> shown = {WaitText()};
  double waited = 0;
  // The 70 second cap ends the loop if the overlay never hides.
  while (OverlayShown() && waited < 70) {
    Step(kFrameSeconds);
    waited += kFrameSeconds;
    // Visibility is asked again after the step, so a text set while hiding is not recorded. Only
    // changes are added to the first text: 01:00 down to 00:01 makes 60 entries, with no 00:00.
    if (OverlayShown() && WaitText() != shown.back()) shown.push_back(WaitText());
  }
  ASSERT_EQ(shown.size(), 60u);
  EXPECT_EQ(shown.front(), "等待倒计时：01:00");
  EXPECT_EQ(shown[1], "等待倒计时：00:59");
  EXPECT_EQ(shown.back(), "等待倒计时：00:01");
  EXPECT_NEAR(waited, 60, 1.5);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(tournament().IsWaitTimerRunning());
  EXPECT_TRUE(model().IsHadMatch()) << "the flag outlives the count";

  // A further match restarts the full wait, on the same overlay.
  tournament().SetMatchIndex(1);
  EXPECT_EQ(tournament().GetWaitOverlay(), overlay);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(WaitText(), "等待倒计时：01:00");
  // Ten seconds into the count the text has left 01:00, so seeing it again proves a restart.
  Pass(10.05);
  tournament().SetMatchIndex(1);
  EXPECT_EQ(WaitText(), "等待倒计时：01:00");
  // A hop drops the connection: hidden, the flag cleared.
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, 3);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(model().IsHadMatch());
  EXPECT_FALSE(tournament().IsWaitTimerRunning());
  size_t overlays = 0;
  // Counted by name under the root, since the getter returns a single overlay and would not reveal
  // a duplicate left by the three matches above.
  for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
    overlays += child->getName() == MartialConventionCtrl::kOverlayName;
  EXPECT_EQ(overlays, 1u) << "made once";
}

TEST_F(TournamentCtrl, AnArenaMatchAnswerRaisesTheOverlayOnlyForTheTournamentsRequest) {
  SetClock(6, 20, 10);  // inside the window, on any day
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_MATCH_GAME, 2);
  // The same answer is injected after both requests, so only the code of the request sent last can
  // decide whether the overlay rises.
  Inject(Match(CrossKingBattleMatchTag::MATCH));
  EXPECT_FALSE(OverlayShown()) << "after code 4: the arena's";
  EXPECT_EQ(data().GetMatchIndex(), 2);
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH);
  Inject(Match(CrossKingBattleMatchTag::MATCH));
  EXPECT_TRUE(OverlayShown()) << "after code 7";
  EXPECT_TRUE(model().IsHadMatch());
  Inject(Match(CrossKingBattleMatchTag::CANCEL_MATCH));
  EXPECT_FALSE(OverlayShown()) << "a cancel inside the window";
  EXPECT_FALSE(model().IsHadMatch());
}

TEST_F(TournamentCtrl, BuyCountsAndTheScoreRedrawTheShopTab) {
  MartialConventionView& view = *tournament().GetView();
  // The window is never opened in this test, so the refresh asked for is read from the pending
  // flushes. They are cleared before each step, or an earlier flush would satisfy the next check.
  auto shop_flushes = [&] { return view.flush_param_t.count(TabIndex::martial_convention_shop); };
  view.flush_param_t.clear();
  SCWudaoHuiShopBuyData buy;
  // Keyed by the shop row's index, not by its position in the list.
  buy.shopBuyData[1].buyCount = 2;
  Inject(buy);
  EXPECT_EQ(model().GetBoughtCount(1), 2);
  EXPECT_EQ(shop_flushes(), 1u);
  view.flush_param_t.clear();
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE, 500);
  EXPECT_EQ(shop_flushes(), 1u) << "the tournament score";
  view.flush_param_t.clear();
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, 5);
  EXPECT_EQ(shop_flushes(), 0u) << "another value";
}

}  // namespace
