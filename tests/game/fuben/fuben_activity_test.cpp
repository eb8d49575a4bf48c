// The activity messages and requests of the dungeon controller: what each message stores and
// where it goes, the requests with their defaults, and the window operations' edge cases.
#include "fuben_stage_host.h"

#include "config/server/treasure_map_table.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/common_struct.h"
#include "game/shop/quick_buy_view.h"
#include "game/ranking_list/common_rank2.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/status.h"

#include <algorithm>

namespace {

using namespace fuben_stage;
using FubenActivity = FubenStage;

// Injects server messages into the stage's sink, lets a step or a few frames deliver them, and
// then checks what the stored data and the dungeon windows made of them. Requests go the other
// way: a controller call is made and the sink hands back what was sent, by message type. Most
// tests therefore follow inject, step, expect, and a check placed before the step would still see
// the old state. The treasure table built here serves the first two tests, which install it
// through a scoped table before touching the treasure state.
TreasureMapTable Treasure() {
  TreasureMapTable t;
  t.boxMonsterId = {3101};
  TreasureFubenRow row{{1077, {3, 3, 4}}, {}, 4};
  row.treasureLib = {TreasureLib{{{0, 46001, 1}, {0, 46002, 1, {}, 1}, {0, 46003, 2}}}};
  t.TreasureFuben = KeyedRows<int32_t, TreasureFubenRow>{{4001, row}};
  return t;
}

TEST_F(FubenActivity, TheSecretTreasureStateOpensAndClosesItsPanel) {
  ScopedTable table(TreasureMapCfg, Treasure());
  sink().Inject(SCTreasureFbInfo{1, 1, 0, 4001, 6, 99});
  Step(kFrameSeconds);
  EXPECT_TRUE(fuben_->mibao_fuben_left_view->IsOpen());
  // The open count was 6 or 99 in the first message and is 0 in both places here, so the 0 read
  // below can come just from this second message: closing the panel still stores the record that
  // closed it.
  sink().Inject(SCTreasureFbInfo{0, 1, 2, 4001, 0, 0});
  Step(kFrameSeconds);
  EXPECT_FALSE(fuben_->mibao_fuben_left_view->IsOpen());
  ASSERT_TRUE(data().GetMibaoFuBenInfo().has_value());
  EXPECT_EQ(data().GetMibaoFuBenInfo()->item_open_num, 0) << "a close keeps the state";
  EXPECT_EQ(data().GetMibaoFuBenItemFlagByIndex(1), 1);
}

TEST_F(FubenActivity, TheKeyPurchaseAsksForWhatIsMissing) {
  ScopedTable table(TreasureMapCfg, Treasure());
  // The controller is not handed this window, yet its call opens it, so the window has to exist
  // before the first call below.
  QuickBuyView quick_buy;
  fuben_->OpenMibaoFuQuickBuyView();
  Step(kFrameSeconds);
  EXPECT_FALSE(quick_buy.IsOpen()) << "before any state nothing happens";
  // The state is written straight into the data here, without a message, so no panel opening gets
  // mixed into the purchase check.
  data().SetMibaoFuBenInfo(SCTreasureFbInfo{1, 1, 0, 4001, 0, 0});
  struct Case {
    int owned;
    int asked;
  };
  // With no box opened yet the next one costs 3 keys, and the purchase asks for the shortfall but
  // at least 1. Owning 1 asks for 3 - 1 = 2; owning exactly 3 leaves 0 missing and owning 5 leaves
  // -2, and both still ask for 1.
  for (const Case& k : {Case{1, 2}, Case{5, 1}, Case{3, 1}}) {
    SCOPED_TRACE(k.owned);
    ItemRecord keys;
    keys.item_id = 1077;
    keys.num = k.owned;
    keys.series = 1;
    ItemData::Instance->SetDataList({keys});
    fuben_->OpenMibaoFuQuickBuyView();
    Step(kFrameSeconds);
    EXPECT_TRUE(quick_buy.IsOpen());
    EXPECT_EQ(quick_buy.GetItemId(), 1077);
    EXPECT_EQ(quick_buy.GetCount(), k.asked);
    // Closing between cases makes the next IsOpen check prove that the next call opened the
    // window, and not that the previous case left it up.
    quick_buy.Close();
  }
}

TEST_F(FubenActivity, TheSkyCityRankingGivesRowsBeyondTheRewardTableNoRewards) {
  CrossExpeditionTable expedition;
  // The first number of a reward row is the last place it covers. Place 1 gets 100, places 2 and 3
  // fall under the row for 3 and get 50, and place 4 lies past the last row, so its reward list is
  // empty while its name and score still show.
  expedition.SkyCityCfg.rankAwardCfg = {{1, {{4, 0, 100}}}, {3, {{4, 0, 50}}}};
  ScopedTable table(CrossExpeditionConfig, expedition);
  // The sky-city panel's button asks for the ranking and opens the window.
  fuben_->commonRank2->Open();
  RunFrames(2);
  sink().Inject(SCFkcRankInfo{{{"甲", 90}, {"乙", 80}, {"丙", 70}, {"丁", 60}}});
  RunFrames(2);
  const std::vector<CommonRankRow>& rows = fuben_->commonRank2->rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].awards.size(), 1u);
  EXPECT_EQ(rows[0].awards[0].count, 100);
  EXPECT_EQ(rows[1].awards[0].count, 50);
  EXPECT_EQ(rows[2].awards[0].count, 50);
  EXPECT_TRUE(rows[3].awards.empty());
  EXPECT_EQ(rows[3].name, "丁");
  EXPECT_EQ(rows[3].score, 60);
}

TEST_F(FubenActivity, TheWorldBossRankingOpensItsPanelAnywhereAndIsStampedOnArrival) {
  // The home scene is no boss scene, so the panel opening below depends on the message alone.
  GoTo(kHome);
  SCWorldBossHurtInfo msg;
  msg.hurt_info = {{1, "甲", 900, 0}};
  // The player's own place is 3 although the list holds one row: the own record is kept apart from
  // the ranking and is not looked up in it.
  msg.myIndex = 3;
  msg.remainTime = 60;
  msg.myHurt = 400;
  msg.scTime = 12345;
  sink().Inject(msg);
  Step(kFrameSeconds);
  EXPECT_TRUE(fuben_->act_boss_left_view->IsOpen());
  const RankOwnRecord mine = data().GetWorldBossMyInfo();
  EXPECT_EQ(mine.myIndex, 3);
  EXPECT_EQ(mine.myHurt, 400);
  EXPECT_NE(mine.scTime, 12345) << "the server's stamp is replaced";
  EXPECT_LE(mine.scTime, Status::NowTime);
  // The stamp is taken when the message is handled, and the clock may move on within the same
  // step, so the check allows a window of under one second instead of asking for equality.
  EXPECT_GT(mine.scTime, Status::NowTime - 1);
  EXPECT_EQ(data().GetWorldBossHurtRank().size(), 1u);
}

TEST_F(FubenActivity, RequestsCarryTheirValuesAndTheirDefaults) {
  FubenCtrl::CSTianYuLordsReq(1, 2);
  FubenCtrl::SendFengMoTaOp(1);
  FubenCtrl::BuyExepMonster(2, 3);
  FubenCtrl::SendReqBabyHomeOperate(3, 2);
  const auto lords = sink().Sent<CSTianYuLordsReq>();
  ASSERT_EQ(lords.size(), 1u);
  EXPECT_EQ(std::make_pair(lords[0].n_type, lords[0].n_parm_1), std::make_pair(1, 2));
  const auto tower = sink().Sent<CSReqFengmoTaOp>();
  ASSERT_EQ(tower.size(), 1u);
  // The call gave just the type; the index of 0 is the parameter's default and is sent like a
  // given value. The last parameter of the baby-home request below is filled the same way.
  EXPECT_EQ(std::make_pair(tower[0].nType, tower[0].nIndex), std::make_pair(1, 0));
  const auto exep = sink().Sent<CSBuyExepFuBenReq>();
  ASSERT_EQ(exep.size(), 1u);
  EXPECT_EQ(std::make_pair(exep[0].type, exep[0].index), std::make_pair(2, 3));
  const auto baby = sink().Sent<CSReqBabyHomeOperate>();
  ASSERT_EQ(baby.size(), 1u);
  EXPECT_EQ(baby[0].nType, 3);
  EXPECT_EQ(baby[0].nParam1, 2);
  EXPECT_EQ(baby[0].nParam2, 0);
}

TEST_F(FubenActivity, TheInterruptGoesOnlyWhileAReturnRuns) {
  fuben_->OnSendInterrupt();
  EXPECT_TRUE(sink().Sent<CSAncientCreatorBattleReq>().empty());
  // This message marks the return as running, which is the condition the interrupt checks. The
  // same call sent nothing a moment earlier.
  sink().Inject(SCCreatorBattleHuiChengType{1});
  Step(kFrameSeconds);
  fuben_->OnSendInterrupt();
  const auto sent = sink().Sent<CSAncientCreatorBattleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_pair(sent[0].nType, sent[0].nParam1), std::make_pair(4, 0));
}

TEST_F(FubenActivity, TheTowerDiceReachOnlyAnOpenTowerPanel) {
  // The panel is still closed, so this roll is dropped and is not kept for a later opening.
  sink().Inject(SCGetFengMoTaInfo{4, 2});
  Step(kFrameSeconds);
  EXPECT_FALSE(fuben_->fuben_left_feng_mo_ta->IsRolling());
  fuben_->fuben_left_feng_mo_ta->Open();
  // Both values differ from the dropped message, so the 3 read as the layer below must come from
  // this one and not from the earlier 2.
  sink().Inject(SCGetFengMoTaInfo{5, 3});
  Step(kFrameSeconds);
  EXPECT_TRUE(fuben_->fuben_left_feng_mo_ta->IsRolling());
  EXPECT_EQ(fuben_->fuben_left_feng_mo_ta->GetInterlayer(), 3);
}

TEST_F(FubenActivity, TheAutoBattleDelayStartsAgainAtEachWordAndOtherPlotTypesDoNothing) {
  sink().Inject(SCAutomaticFightingRet{});
  Step(kFrameSeconds);
  EXPECT_TRUE(fuben_->IsDelayPending());
  Step(0.5);
  sink().Inject(SCAutomaticFightingRet{});
  Step(kFrameSeconds);
  // About 1.1 seconds have now passed since the first word but just 0.6 since the second. A delay
  // that kept its first start would have ended here; the next 0.5 takes the second one past its
  // full second.
  Step(0.6);
  EXPECT_TRUE(fuben_->IsDelayPending()) << "the second word starts the second anew";
  Step(0.5);
  EXPECT_FALSE(fuben_->IsDelayPending());
  sink().Inject(SCWityWarPlotInfo{3});
  Step(kFrameSeconds);
  EXPECT_FALSE(fuben_->GetWityAlert()->IsOpen());
  // The prompt is one dialog, made once and reused.
  sink().Inject(SCWityWarPlotInfo{2});
  Step(kFrameSeconds);
  // The pointer is kept to compare after the next prompt: a dialog built anew for the second
  // message would most likely have another address.
  Alert* prompt = fuben_->GetWityAlert();
  EXPECT_TRUE(prompt->IsOpen());
  sink().Inject(SCWityWarPlotInfo{2});
  Step(kFrameSeconds);
  EXPECT_EQ(fuben_->GetWityAlert(), prompt);
}

TEST_F(FubenActivity, TheRankingDialogOpensOnTheMappedView) {
  fuben_->OpenAwardRank(CommonAwardRankView::GuildSpeed);
  EXPECT_TRUE(fuben_->common_award_rank_view->IsOpen());
  EXPECT_EQ(CommonAwardRankView::CurView(), CommonAwardRankView::GuildSpeed);
  EXPECT_EQ(fuben_->common_award_rank_view->GetShowIndex(), TabIndex::common_rank_1);
  fuben_->common_award_rank_view->Close();
  // The link handler is tried with the heaven-lords side panel open, and link 902 then leads to
  // that mode's reward view on the second tab.
  Open(ViewType::HeavenLord);
  fuben_->OnOpenPanel(901);
  EXPECT_FALSE(fuben_->common_award_rank_view->IsOpen()) << "only link 902 opens it";
  fuben_->OnOpenPanel(902);
  EXPECT_EQ(CommonAwardRankView::CurView(), CommonAwardRankView::TianYuLordsLeftInfo);
  EXPECT_EQ(fuben_->common_award_rank_view->GetShowIndex(), TabIndex::common_rank_2);
  EXPECT_TRUE(FubenCtrl::IsCampWarBoss(401));
  EXPECT_FALSE(FubenCtrl::IsCampWarBoss(402));
}

TEST_F(FubenActivity, TheTeamRecordRedrawsOrClosesTheTeamWindow) {
  TeamFubenTeamInfoView& window = *fuben_->teamfuben_team_info_view;
  auto keys = [&window] {
    std::vector<std::string> out;
    for (const auto& [index, param] : window.flush_param_t)
      for (const auto& [key, value] : param) out.push_back(key);
    return out;
  };
  auto has = [](const std::vector<std::string>& v, const char* k) { return std::find(v.begin(), v.end(), k) != v.end(); };
  window.Open();
  MsgTeamFubenRecord team{31, 7, {{7, "队长", 1, 1000, 1, "队长"}, {8, "队员", 2, 900, 0, "队长"}}};
  sink().Inject(SCMyTeamFuBenInfo{team});
  // A step of zero length delivers the message while the window's pending flush keys can still be
  // read. The keys are the sign of which path the record took: update for a team with members,
  // close for an empty one.
  Step(0);
  EXPECT_TRUE(has(keys(), "update_team_fuben_info"));
  EXPECT_FALSE(has(keys(), "close_team_fuben_info"));
  FubenCtrl::OnTeamFubenKickOutAsk(data().GetMyTeamFubenList()->teamId, 8);
  const auto kicks = sink().Sent<CSTeamFubenKickOutAsk>();
  ASSERT_EQ(kicks.size(), 1u);
  EXPECT_EQ(kicks[0].teamId, 31);
  EXPECT_EQ(kicks[0].actorId, 8);
  // A real frame lets the pending update run before the empty team arrives.
  Step(kFrameSeconds);
  // The team and leader ids stay the same and just the member list is empty, so the close follows
  // from having no members and not from a changed team.
  sink().Inject(SCMyTeamFuBenInfo{MsgTeamFubenRecord{31, 7, {}}});
  Step(0);
  EXPECT_TRUE(has(keys(), "close_team_fuben_info"));
  EXPECT_TRUE(data().GetMyTeamFubenList()->memberInfo.empty()) << "the empty team replaces the stored one";
}

}  // namespace
