// Walking to act: the range test, the approach tile, arrival and the end actions, fly orders,
// clearing, the pick-up under the role, door routes and the delayed arrival after a scene entry.
#include <gtest/gtest.h>

#include "config/server/treasure_map_table.h"
#include "protocol/fuben_scenes_msg.h"
#include "support/scoped_table.h"

#include "fight_host.h"
#include "game/audio/audio_manager.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/sw_task/sw_task_data.h"
#include "protocol/task_msg.h"

namespace {

class GuajiMoveTest : public FightHost {
 protected:
  GuajiMoveTest() { EnterAs(1, 5, 5); }
  // Frames until the role stands still.
  void Walk() {
    for (int i = 0; i < 600 && role()->IsMoveIng(); ++i) Step(kFrameSeconds);
  }
  int starts = 0;
};

TEST_F(GuajiMoveTest, AlreadyInRangeActsAtOnceWithoutAWalk) {
  SceneObj* drop = Add(801, SceneObjType::FallItem, 6, 6);
  MoveCache::end_type = MoveEndType::OtherOpt;
  int called = 0;
  MoveCache::param1_fn = [&] { ++called; };
  guaji->MoveToPos(1, 6, 6, 1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(role()->IsMoveIng());
  EXPECT_FALSE(role()->IsAutoFindPathEffect());
  EXPECT_FALSE(MoveCache::is_valid);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal);
  // An order on the main role itself runs at once too.
  MoveCache::end_type = MoveEndType::StartEscort;
  guaji->MoveToObj(role());
  EXPECT_TRUE(role()->IsEscort());
  (void)drop;
}

TEST_F(GuajiMoveTest, RangeTest) {
  struct Case {
    const char* what;
    int x, y, range, type;
    bool fight_non_self;
    bool in;
  };
  const Case cases[] = {
      {"own tile, fight with a target skill", 5, 5, 1, 0, true, false},
      {"own tile, fight with a self skill", 5, 5, 1, 0, false, true},
      {"lines: a diagonal 3 away", 8, 8, 3, 2, false, true},
      {"lines: two right one up is off the lines", 7, 4, 3, 2, false, false},
      {"range 1 is a square whatever the type", 6, 4, 1, 2, false, true},
      {"square: 3 away on both axes", 8, 2, 3, 0, false, true},
      {"square: 4 away", 9, 5, 3, 0, false, false},
  };
  Learn({fx::kSingle, fx::kBuff});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveCache::end_type = MoveEndType::Fight;
    AtkCache::skill_id = c.fight_non_self ? fx::kSingle : fx::kBuff;
    AtkCache::rangeType = c.type;
    EXPECT_EQ(GuajiCtrl::CheckRange(c.x, c.y, c.range), c.in);
  }
  MoveCache::end_type = MoveEndType::Normal;
}

TEST_F(GuajiMoveTest, TheApproachTileSkipsABlockedOne) {
  // The wall stands at x 10; the role at (5, 5) walks towards (13, 5) with range 3: (10, 5) is
  // blocked, (11, 5) two steps from the target is free and becomes the goal with range 1.
  role()->SetLogicPos(5, 5);
  guaji->MoveToPos(1, 13, 5, 3);
  ASSERT_TRUE(role()->IsMoveIng());
  ASSERT_FALSE(role()->GetMovePath().empty());
  const auto last = role()->GetMovePath().back();
  EXPECT_LE(TileDistance(last.first, last.second, 11, 5), 1);
  EXPECT_TRUE(role()->IsAutoFindPathEffect());
  Walk();
  EXPECT_LE(TileDistance(role()->GetFightPos().first, role()->GetFightPos().second, 11, 5), 1);
}

TEST_F(GuajiMoveTest, AWalkToABlockedGoalIsRefusedAndDropsTheOrder) {
  guaji->MoveToPos(1, 10, 5, 0);
  EXPECT_FALSE(role()->IsMoveIng());
  EXPECT_FALSE(MoveCache::is_valid);
  EXPECT_FALSE(role()->DoMoveOperate(-3, 5, 0, nullptr));
}

TEST_F(GuajiMoveTest, PickingUpOnArrivalAtMostOnceEveryTwoSeconds) {
  SceneObj* drop = Add(802, SceneObjType::FallItem, 8, 5);
  GuajiCache::guaji_type = GuajiType::Auto;  // no pick-up of the drop under the role beside it
  guaji->last_update_time = 1e9;
  for (int i = 0; i < 2; ++i) {
    MoveCache::end_type = MoveEndType::PickItem;
    guaji->MoveToObj(drop, 0, 0);
    Walk();
  }
  EXPECT_EQ(sink().Sent<CSPickUpItem>().size(), 1u);
  Advance(2);
  MoveCache::end_type = MoveEndType::PickItem;
  guaji->MoveToObj(drop, 0, 0);
  EXPECT_EQ(sink().Sent<CSPickUpItem>().size(), 2u);
}

TEST_F(GuajiMoveTest, AFlyOrderArrivesAfterTheSceneEntryUnlessReplaced) {
  int runs = 0;
  MoveCache::end_type = MoveEndType::OtherOpt;
  MoveCache::param1_fn = [&] { ++runs; };
  guaji->FlyByIndex(3);
  ASSERT_EQ(sink().Sent<CSQuicklyTransportReq>().size(), 1u);
  EXPECT_GT(MoveCache::scene_id, 1000000);
  EXPECT_LE(MoveCache::scene_id, 1999999);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Advance(0.3);
  guaji->FlyByIndex(4);  // a newer order: the older arrival must not run
  Advance(0.3);
  EXPECT_EQ(runs, 0);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Advance(0.6);
  EXPECT_EQ(runs, 1);
}

TEST_F(GuajiMoveTest, ClearAllOperateWithAndWithoutTheSceneChange) {
  for (bool change : {true, false}) {
    SCOPED_TRACE(change);
    guaji->SetGuajiType(GuajiType::Auto);
    MoveCache::is_valid = true;
    MoveCache::cross_scene = true;
    AtkCache::is_valid = true;
    guaji->ClearAllOperate(change);
    EXPECT_FALSE(AtkCache::is_valid);
    EXPECT_EQ(MoveCache::is_valid, change);
    EXPECT_EQ(MoveCache::cross_scene, change);
    EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  }
}

TEST_F(GuajiMoveTest, ADropUnderTheRoleIsPickedUpAfterOneSecondOfStanding) {
  Add(803, SceneObjType::FallItem, 7, 5);
  role()->DoMoveOperate(7, 5, 0, nullptr);
  Walk();
  Advance(0.9);
  EXPECT_TRUE(sink().Sent<CSPickUpItem>().empty());
  Advance(0.2);
  ASSERT_EQ(sink().Sent<CSPickUpItem>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSPickUpItem>()[0].obj_id, 803);
  // Walking off within the second cancels it; in Auto mode none starts.
  role()->DoMoveOperate(7, 6, 0, nullptr);
  Walk();
  role()->DoMoveOperate(7, 5, 0, nullptr);
  Walk();
  Advance(0.5);
  role()->DoMoveOperate(8, 8, 0, nullptr);
  Advance(1);
  EXPECT_EQ(sink().Sent<CSPickUpItem>().size(), 1u);
  Walk();
  // In Auto mode the walk's end picks nothing up (another's drop: the loop leaves it too).
  SCObjEnter others{804, static_cast<int>(SceneObjType::FallItem), 0, 0, 0, 0, "drop", 9, 9, 0, 0, 0, 0, 555, 604};
  Inject(others);
  Inject(SCObjLeave{803});
  guaji->SetGuajiType(GuajiType::Auto);
  role()->DoMoveOperate(9, 9, 0, nullptr);
  Walk();
  Advance(1.5);
  EXPECT_EQ(sink().Sent<CSPickUpItem>().size(), 1u);
}

TEST_F(GuajiMoveTest, ArrivingAtAClickedNpcPlaysItsVoiceWhenGuideVoicesAreOn) {
  auto cfg = Guaji();
  cfg->NpcEffect[7] = NpcEffectCfg{"npc7", 3};
  cfg->NpcEffect[8] = NpcEffectCfg{"npc8", 3};
  guaji->guaji_cfg = cfg;
  SceneObj* a = Add(811, SceneObjType::Npc, 5, 6, 7);
  SceneObj* b = Add(812, SceneObjType::Npc, 6, 6, 8);
  MoveCache::end_type = MoveEndType::ClickNpc;
  guaji->MoveToObj(a);
  EXPECT_TRUE(audio->GetStarted().empty()) << "guide voices start switched off";
  audio->SetGuideEffectOnOff(true);
  MoveCache::end_type = MoveEndType::ClickNpc;
  guaji->MoveToObj(a);
  EXPECT_EQ(audio->GetLastEffect(), "res/audio/guide_effect/npc7.mp3");
  MoveCache::end_type = MoveEndType::ClickNpc;
  guaji->MoveToObj(b);
  EXPECT_EQ(audio->GetStopped(), std::vector<std::string>{"res/audio/guide_effect/npc7.mp3"});
  EXPECT_EQ(audio->GetLastEffect(), "res/audio/guide_effect/npc8.mp3");
}

TEST_F(GuajiMoveTest, AWalkIntoAnotherSceneGoesToTheDoorOfItsRoute) {
  // The shipped tables: scene 1's one door (93, 167) leads to the main city, and from there on.
  maps().GetGameMap()->LoadFromText(MapXml(100, 170, {}), "open");
  struct Case {
    const char* what;
    int scene_id;
    bool routed;
  } cases[] = {
      {"the next scene", 2, true},
      {"a scene behind the next one", 3, true},
      {"a scene no door leads to", 999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role()->StopMove();
    role()->SetLogicPos(5, 5);
    MoveCache::Reset();
    guaji->MoveToPos(c.scene_id, 40, 40, 3);
    EXPECT_TRUE(MoveCache::cross_scene);
    EXPECT_EQ(MoveCache::is_valid, c.routed);
    ASSERT_EQ(role()->IsMoveIng(), c.routed);
    if (!c.routed) continue;
    // Onto the door itself (range 0), whatever range the order asks for at its end.
    EXPECT_EQ(role()->GetMovePath().back(), std::make_pair(93, 167));
    EXPECT_EQ(MoveCache::range, 3);
  }
}

TEST_F(GuajiMoveTest, APositionOrderInRangeAfterASceneEntryStillActs) {
  // A task walk that ended at a door: the scene entry finds the order in range.
  int runs = 0;
  MoveCache::is_valid = true;
  MoveCache::move_type = MoveType::Pos;
  MoveCache::scene_id = 1;
  MoveCache::x = 5;
  MoveCache::y = 6;
  MoveCache::range = 1;
  MoveCache::task_id = 12;
  MoveCache::end_type = MoveEndType::OtherOpt;
  MoveCache::param1_fn = [&] { ++runs; };
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Advance(0.4);
  EXPECT_EQ(runs, 0);
  Advance(0.2);
  EXPECT_EQ(runs, 1);
}

TEST_F(GuajiMoveTest, TooFewSecretTreasureKeys) {
  FubenData& fb = *fuben->GetData();
  // Chest 1 needs two keys, chest 2 none; the bag holds none.
  TreasureMapTable treasure;
  treasure.boxMonsterId = {3001};
  treasure.TreasureFuben = KeyedRows<int32_t, TreasureFubenRow>{{4001, TreasureFubenRow{{1077, {2, 0}}, {}, 4}}};
  ScopedTable table(TreasureMapCfg, treasure);
  fb.SetMibaoFuBenInfo(SCTreasureFbInfo{1, 1, 0, 4001, 0, 0});
  SceneObj* chest = Add(804, SceneObjType::Monster, 6, 5, 3001);
  guaji->SetGuajiType(GuajiType::Auto);
  MoveCache::end_type = MoveEndType::CollectById;
  guaji->MoveToObj(chest, 1, 0);
  EXPECT_TRUE(sink().Sent<CSCollectingReq>().empty());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  fb.SetMibaoFuBenInfo(SCTreasureFbInfo{1, 1, 1, 4001, 0, 0});
  MoveCache::end_type = MoveEndType::CollectById;
  guaji->MoveToObj(chest, 1, 0);
  EXPECT_EQ(sink().Sent<CSCollectingReq>().size(), 1u);
}

TEST_F(GuajiMoveTest, TheSpecialTaskRefusesAGather) {
  SwTaskData sw_task;
  sw_task.collect_check = [](int monster_id) { return monster_id != 3002; };
  SceneObj* refused = Add(806, SceneObjType::Monster, 6, 5, 3002, 1000, EntityType::GatherMonster);
  SceneObj* allowed = Add(807, SceneObjType::Monster, 4, 5, 3003, 1000, EntityType::GatherMonster);
  MoveCache::end_type = MoveEndType::CollectById;
  guaji->MoveToObj(refused, 1, 0);
  EXPECT_TRUE(sink().Sent<CSCollectingReq>().empty());
  MoveCache::end_type = MoveEndType::CollectById;
  guaji->MoveToObj(allowed, 1, 0);
  ASSERT_EQ(sink().Sent<CSCollectingReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCollectingReq>()[0].target_id, 807);
}

TEST_F(GuajiMoveTest, NpcArrivalsTalkToTheNpc) {
  auto talks = [&] {
    std::vector<int64_t> ids;
    for (const CSNpcTalkReq& r : sink().Sent<CSNpcTalkReq>()) ids.push_back(r.obj_id);
    return ids;
  };
  SceneObj* npc = Add(808, SceneObjType::Npc, 6, 6, 7);
  MoveCache::end_type = MoveEndType::ClickNpc;
  guaji->MoveToObj(npc);
  EXPECT_EQ(talks(), std::vector<int64_t>{808});
  // A task walk names the NPC by its id; the talk goes to the object of that NPC in sight.
  Add(809, SceneObjType::Npc, 4, 4, 9);
  MoveCache::end_type = MoveEndType::NpcTask;
  MoveCache::param1 = 9;
  guaji->MoveToPos(1, 5, 5, 1);
  EXPECT_EQ(talks(), (std::vector<int64_t>{808, 809}));
  MoveCache::param1 = 99;
  MoveCache::end_type = MoveEndType::NpcTask;
  guaji->MoveToPos(1, 5, 5, 1);
  EXPECT_EQ(talks().size(), 2u) << "no NPC 99 in sight: no talk";
}

TEST_F(GuajiMoveTest, TheAttackStepWalksIntoRangeAndSendsTheQueuedAttack) {
  At(20);
  Learn({fx::kFar});
  SceneObj* m = Add(805, SceneObjType::Monster, 17, 18, 1001);
  fight->DoAtkOperate(fx::kFar, 0, 0, m, 2, 5);
  ASSERT_TRUE(AtkCache::is_valid);
  EXPECT_EQ(AtkCache::range, 4);
  Step(kFrameSeconds);
  EXPECT_TRUE(role()->IsMoveIng()) << "the attack is due: the role walks";
  Walk();
  auto sent = sink().Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].obj_id, 805);
  EXPECT_EQ(std::make_pair(sent[0].pos_x, sent[0].pos_y), std::make_pair(17, 18));
  auto [x, y] = role()->GetFightPos();
  EXPECT_TRUE(std::abs(x - 17) <= 5 && std::abs(y - 18) <= 5);
  EXPECT_FALSE(AtkCache::is_valid);
  // A target that died in the meantime: attack and order are dropped.
  fight->DoAtkOperate(0, 0, 0, m, 2);
  m->SetDead(true);
  At(30);
  EXPECT_FALSE(AtkCache::is_valid);
  EXPECT_FALSE(MoveCache::is_valid);
}

// The server's show of the self buff cast before the walk arrives while the role walks to its
// target: the walk goes on and the queued attack is sent on arrival, as without the show.
TEST_F(GuajiMoveTest, ALateShowOfAnEarlierAttackLetsTheWalkToTheTargetGoOn) {
  At(20);
  Learn({fx::kFar});
  SceneObj* m = Add(805, SceneObjType::Monster, 17, 18, 1001);
  fight->DoAtkOperate(fx::kFar, 0, 0, m, 2, 5);
  Step(kFrameSeconds);
  ASSERT_TRUE(role()->IsMoveIng());
  SCPerformSkill shown;
  shown.obj_id = role()->GetObjId();
  shown.dir = 4;
  shown.skill_id = fx::kBuff;
  shown.skill_level = 1;
  Inject(shown);
  EXPECT_TRUE(role()->IsMoveIng());
  Walk();
  auto sent = sink().Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u) << "the role arrived and attacked";
  EXPECT_EQ(sent[0].obj_id, 805);
  EXPECT_FALSE(AtkCache::is_valid);
  EXPECT_FALSE(MoveCache::is_valid);
}

}  // namespace
