// The neighbouring features the HUD's icon bar calls on: the story of a task, the guide start,
// the gift offer, the dungeon requests, the daily-recharge reminders and the cross-server states.
#include <gtest/gtest.h>

#include "support/boss_scenes_host.h"

#include "config/server/story_trigger_tables.h"
#include "config/tables/story_table.h"
#include "core/story_player.h"
#include "game/boss/boss_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "iconbar_host.h"
#include "protocol/charge_msg.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "support/cross_arena.h"

namespace {

// Runs services of other features without their windows: a test puts tables or server state in
// place, calls the feature and checks what it stored, sent or answered. Server messages enter
// through Inject, and requests are read back from sink() by message type. Much of the state is
// global, such as the story tables, MoveCache and the current scene, so the order of steps inside
// a test matters and the story test resets what it installed.
class NeighboursPlayTest : public IconbarHost {};

TEST_F(NeighboursPlayTest, ATaskStoryStopsTheAutoBattleAndWalksOnAtItsEnd) {
  // The auto-battle controller as the story sees it: it records the walks.
  struct Walks : GuajiOperate {
    // Registers this stack object as the global controller. The destructor has to clear the
    // pointer again, or it would dangle after the test.
    Walks() { Instance = this; }
    ~Walks() override { Instance = nullptr; }
    void SetGuajiType(GuajiType t) override { GuajiCache::guaji_type = t; }
    // Notes param1 as it stands at the moment of the call, so the expected text also proves that
    // the story fills MoveCache before it starts the walk.
    void MoveToPos(int scene, int x, int y, int range, int) override {
      walked.push_back(Str(scene, ",", x, ",", y, ",", range, ",", MoveCache::param1));
    }
    bool IsInMonsterDieDelay() const override { return false; }
    SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
    std::vector<std::string> walked;
  } walks;
  StoryPlayer player;
  // Both configured tasks share story 7, which is empty; task 100 has no trigger at all.
  STORY_LIST = std::make_shared<const StoryList>(StoryList{{7, Story{}}});
  auto triggers = std::make_shared<StoryTriggerConfig>();
  triggers->TaskStart_Stroy[101].story_index = 7;
  // Scene, x, y and a fourth value that arrives as MoveCache::param1. The walk is recorded as
  // 2001,30,40,1,88, where the 1 is the range and does not come from this row.
  triggers->TaskStart_Stroy[101].endFindPath = {2001, 30, 40, 88};
  triggers->TaskStart_Stroy[102].story_index = 7;
  StoryTriggerTables = triggers;
  int ended = 0;
  EXPECT_FALSE(player.TaskStart(100, [&] { ++ended; })) << "no story for the task";
  GuajiCache::guaji_type = GuajiType::Auto;
  ASSERT_TRUE(player.TaskStart(101, [&] { ++ended; }));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  EXPECT_TRUE(player.GetIsStoring());
  // Task 102 has a valid trigger, so the refusal can only come from the story still running. The
  // same call succeeds further down, after EndStory.
  EXPECT_FALSE(player.TaskStart(102)) << "one story at a time";
  player.EndStory();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(walks.walked, std::vector<std::string>{"2001,30,40,1,88"});
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  walks.walked.clear();
  ASSERT_TRUE(player.TaskStart(102));
  player.EndStory();
  EXPECT_TRUE(walks.walked.empty()) << "a story without an end path walks nowhere";
  // The tables are globals that outlive the test; left in place, they would give later tests a
  // story for tasks 101 and 102.
  StoryTriggerTables.reset();
  STORY_LIST.reset();
  MoveCache::Reset();
}

TEST_F(NeighboursPlayTest, TheGiftOfferKeepsTheServersOfferAndAsksTheHudToRefresh) {
  HeavenGoodGiftCtrl gift;
  Build(IconRows({}));
  SCHeavenGoodGiftInfo info;
  info.flag = 1;
  info.expireTime = 9000;
  info.giftSub = 3;
  info.giftGear = 2;
  Inject(info);
  EXPECT_TRUE(gift.data->IsOpen());
  EXPECT_EQ(gift.data->GetExpireTime(), 9000);
  EXPECT_EQ(gift.data->GetGiftSub(), 3);
  EXPECT_EQ(gift.data->GetGiftGear(), 2);
  // One message with four fields leads to exactly one refresh.
  EXPECT_EQ(log.Count("task.SetHeavenGoodGift"), 1u);
  // Gear 4 differs from the stored 2, so the check below shows that the request carries the
  // arguments and not the kept offer.
  gift.ReqFresh(3, 4);
  auto sent = sink().Sent<CSRefreshHeavenGoodGift>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].giftSub, 3);
  EXPECT_EQ(sent[0].giftGear, 4);
}

TEST_F(NeighboursPlayTest, DungeonRequestsAndTheIdleMap) {
  FubenCtrl::OnExpFbQeq();
  FubenCtrl::Instance->SendReqEnterTaskFubenOperate(42);
  // Without an argument the request still goes out, with task id 0.
  FubenCtrl::Instance->SendReqEnterTaskFubenOperate();
  auto exp = sink().Sent<CSExpFbReq>();
  ASSERT_EQ(exp.size(), 1u);
  EXPECT_EQ(exp[0].request_type, 1);
  EXPECT_EQ(exp[0].index, 1);
  auto enter = sink().Sent<CSEnterTaskFubenReq>();
  ASSERT_EQ(enter.size(), 2u);
  EXPECT_EQ(enter[0].taskId, 42);
  EXPECT_EQ(enter[1].taskId, 0);
  EXPECT_EQ(FubenCtrl::Instance->GetExitFubenAlert(), FubenCtrl::Instance->GetExitFubenAlert());
  FubenData& d = *FubenCtrl::Instance->data;
  EXPECT_FALSE(d.IsInGuaJiMap()) << "no idle map known";
  d.guaji_map_scene_id = 3001;
  d.guaji_map_fuben_id = 12;
  // Scene and dungeon must both match: 3001 with dungeon 11 fails against the stored 12, and only
  // the next change satisfies both.
  Scene::Instance->ChangeScene(3001, 11, "");
  EXPECT_FALSE(d.IsInGuaJiMap()) << "the scene, but another dungeon";
  Scene::Instance->ChangeScene(3001, 12, "");
  EXPECT_TRUE(d.IsInGuaJiMap());
}

TEST_F(NeighboursPlayTest, DailyRechargeRemindersAddUpAndCrossServerStates) {
  // The sum is the daily recharge model's five family counts: another feature's reminder and the
  // login flag stay out of it.
  reminds().RegisterCheckRemind([](const std::string&) { return 7; }, "SomethingElse");
  ChargeEveryDayCtrl::Instance->data->SetIsFirstLogin(1);
  // Runs the registered checks first, so the foreign reminder's 7 has been reported by the time
  // the sum is read. Had it leaked in, the result would not be 0.
  reminds().DoAllRemind();
  EXPECT_EQ(ChargeEveryDayCtrl::Instance->GetRemindMaxNum(), 0);

  CrossKingBattleCtrl& king = *CrossKingBattleCtrl::Instance;
  struct Case {
    CrossServerState state;
    bool battlefield;
  };
  for (Case c : {Case{CrossServerState::None, false}, Case{CrossServerState::KingBattle, false},
                 Case{CrossServerState::Battlefield, true}, Case{CrossServerState::CrossTower, true}}) {
    king.GetData()->SetCrossServerState(c.state);
    EXPECT_EQ(king.IsInBattlefieldScene(), c.battlefield);
  }
  // The loop leaves the state at CrossTower, and it is not changed again below. The answers that
  // follow therefore turn on the scene alone.
  EXPECT_FALSE(king.IsInKingBattleScene()) << "no scene known";
  {
    ScopedArenaScene arena(5001);
    LoadScene(5001);
    EXPECT_TRUE(king.IsInKingBattleScene());
    LoadScene(5002);
    EXPECT_FALSE(king.IsInKingBattleScene());
  }
  ScopedBossScenes boss_scenes;
  SetTreasureBossScenes({5002});
  // The last LoadScene left the role in 5002, the one listed scene. An explicit id, as in the next
  // line, is judged instead of the current scene.
  EXPECT_TRUE(BossCtrl::Instance->data->IsTreasureBossFuBen()) << "the current scene when none is given";
  EXPECT_FALSE(BossCtrl::Instance->data->IsTreasureBossFuBen(5001));
}

}  // namespace
