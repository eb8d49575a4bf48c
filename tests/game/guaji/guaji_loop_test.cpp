// The auto-battle frame step: its gates, the buff upkeep, the mode changes, pick-ups, the drop
// wait, the pending task click, the death pause, target choice by mode, roaming, and the
// selection and object events.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "fight_host.h"
#include "game/guaji/guaji_ctrl.h"

namespace {

class GuajiLoopTest : public FightHost {
 protected:
  GuajiLoopTest() {
    EnterAs(1, 5, 5);
    // Starting at 50 makes a last_update_time of 0 long overdue, so a test can force the upkeep on
    // its next step.
    At(50);
  }
  // The event handler writes here. Members are destroyed in reverse order, so this vector outlives
  // log.
  std::vector<int> type_events;
  EventLog log;
};

TEST_F(GuajiLoopTest, NothingHappensWhileDisconnected) {
  Learn({fx::kBuff});
  net->DisconnectGameServer();
  // Two steps, because connected the first would queue the buff and the second would send it. One
  // step alone would leave the request list empty either way.
  Step(1);
  Step(1);
  EXPECT_FALSE(AtkCache::is_valid);
  EXPECT_TRUE(sink().Sent<CSUseSkillReq>().empty());
}

TEST_F(GuajiLoopTest, TheUpkeepRunsOnlyAfterMoreThanHalfASecond) {
  Learn({fx::kBuff});
  // Pins the last upkeep to the current time, so the gap measured by the next step is exactly 0.5
  // s.
  guaji->last_update_time = Now();
  Step(0.5);
  EXPECT_FALSE(AtkCache::is_valid) << "exactly 0.5 s: no upkeep";
  Step(kFrameSeconds);
  EXPECT_TRUE(AtkCache::is_valid) << "the next frame queues the buff, and the step ends there";
  EXPECT_TRUE(sink().Sent<CSUseSkillReq>().empty());
  Step(kFrameSeconds);
  EXPECT_EQ(sink().Sent<CSUseSkillReq>().size(), 1u) << "cast on the frame after";
}

TEST_F(GuajiLoopTest, ABuffRenewalEndsTheFrameStep) {
  Learn({fx::kBuff, fx::kSingle});
  SceneObj* m = Add(901, SceneObjType::Monster, 6, 5);
  // Writing the field changes the mode alone; SetGuajiType would also fire the change event,
  // switch the role's effect and drop the roam anchor.
  GuajiCache::guaji_type = GuajiType::Auto;
  ASSERT_TRUE(role()->DoMoveOperate(5, 15, 0, nullptr));  // running: the skill waits for the role to stand
  // With the clock at 50 the upkeep is long due, so it runs in this very step.
  guaji->last_update_time = 0;
  Step(kFrameSeconds);
  EXPECT_EQ(skills->GetCurUseSkillId(), fx::kBuff);
  EXPECT_FALSE(AtkCache::is_valid) << "no auto-battle step in that frame";
  // The monster is one tile away and the mode is Auto, so an auto-battle step would have picked
  // it. That it stays unselected shows the step ended at the buff.
  EXPECT_FALSE(m->IsSelected());
}

TEST_F(GuajiLoopTest, AQueuedAttackDueNowRunsInTheSameFrame) {
  Learn({fx::kSingle, fx::kGroup});
  Add(902, SceneObjType::Monster, 6, 5);
  // Keeps the upkeep out: neither this frame nor the 0.3 s after it adds up to more than half a
  // second.
  guaji->last_update_time = Now();
  guaji->SetGuajiType(GuajiType::Auto);
  Step(kFrameSeconds);
  ASSERT_EQ(sink().Sent<CSUseSkillReq>().size(), 1u) << "chosen, queued and sent in one frame";
  EXPECT_EQ(sink().Sent<CSUseSkillReq>()[0].skill_id, fx::kSingle);
  // The next attack waits for NextAttackTime.
  Step(0.3);
  // Both request types are added up, so a second attack would be caught whichever of the two it
  // went out as.
  EXPECT_EQ(sink().Sent<CSUseSkillReq>().size() + sink().Sent<CSNearAttackReq>().size(), 1u);
}

TEST_F(GuajiLoopTest, SettingTheMode) {
  log.On(OtherEventType::GUAJI_TYPE_CHANGE, [&](int t) { type_events.push_back(t); });
  // An anchor is planted to show that setting the same mode still has this one effect.
  guaji->gj_auto_info = std::make_pair(1, 1);
  guaji->SetGuajiType(GuajiType::None);
  EXPECT_TRUE(type_events.empty()) << "the same mode fires nothing";
  EXPECT_FALSE(guaji->gj_auto_info) << "but drops the anchor";
  guaji->SetGuajiType(GuajiType::Auto);
  EXPECT_TRUE(role()->IsAutoGuajiEffect());
  EXPECT_EQ(type_events, std::vector<int>{static_cast<int>(GuajiType::Auto)});
  Inject(SCObjDead{kRoleId, 0});
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << "death switches it off";
  EXPECT_FALSE(role()->IsAutoGuajiEffect());
  type_events.clear();
  guaji->SetGuajiType(GuajiType::Auto);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << "refused while dead";
  EXPECT_TRUE(type_events.empty());
  // The revive clear when the role lives again.
  GuajiCache::target_obj_id = 5;
  // Plants stale attack and move orders. The first step after the revive must clear them, or the
  // role would go on with what it was doing before it died.
  AtkCache::is_valid = MoveCache::is_valid = true;
  // Raising the HP above zero is what brings the role back to life here; the step that follows
  // notices it.
  role_data->SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  Step(kFrameSeconds);
  EXPECT_FALSE(role()->IsDead());
  EXPECT_FALSE(AtkCache::is_valid);
  EXPECT_FALSE(MoveCache::is_valid);
  guaji->SetGuajiType(GuajiType::Monster);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Monster);
}

TEST_F(GuajiLoopTest, PickUpsPauseTheStepAndRespectTheAttackLimit) {
  SceneObj* drop = Add(903, SceneObjType::FallItem, 8, 5);
  // A last upkeep far in the future makes the elapsed time negative, so the upkeep stays out of
  // the way and the step goes straight on to the auto-battle part. Later tests use the same value
  // for this.
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  Step(kFrameSeconds);
  EXPECT_EQ(GuajiCache::target_obj_id, 903);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::PickItem);
  EXPECT_DOUBLE_EQ(guaji->gj_pick_time, Now());
  EXPECT_TRUE(drop->IsSelected());

  AtkCache::is_valid = true;
  AtkCache::target_obj_id = 903;
  // The queued attack names the same object as the pick-up limit. In Auto mode that blocks picking
  // up; in Monster mode the same state does not.
  AtkCache::limit_pick_up_obj_id = 903;
  EXPECT_FALSE(GuajiCtrl::CanAutoPick());
  GuajiCache::guaji_type = GuajiType::Monster;
  EXPECT_TRUE(GuajiCtrl::CanAutoPick());
  // AtkCache is shared state, so the made-up attack is taken out again.
  AtkCache::is_valid = false;
}

TEST_F(GuajiLoopTest, TheDropWaitAndThePendingTaskClick) {
  // Without the tracker's list the pending click waits; the world test hands over its first task.
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  Inject(SCDropInfoEvent{});
  // The drop event stores its time as the mark; the wait is counted from there.
  const double mark = *guide->GetIsHaveFallDrop();
  guide->SetIsNeedAutoTask(true);
  Step(1.0);
  // An empty value reads as -1, which differs from both the mark and the 0 that stands for a
  // finished wait.
  EXPECT_EQ(guide->GetIsHaveFallDrop().value_or(-1), mark) << "still waiting for the drops";
  // The wait is over as soon as the time reaches the mark plus WAIT_FOR_FALL_TAG, equality
  // included.
  NOW_TIME = mark + COMMON_CONSTS::WAIT_FOR_FALL_TAG;
  At(mark + COMMON_CONSTS::WAIT_FOR_FALL_TAG);
  EXPECT_EQ(guide->GetIsHaveFallDrop().value_or(-1), 0) << "the wait is over";
  // The request stays set, so the click is postponed rather than lost.
  EXPECT_TRUE(guide->GetIsNeedAutoTask()) << "no tracker list: nothing to click";
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  EXPECT_FALSE(AtkCache::is_valid) << "the step ended before choosing a target";
}

TEST_F(GuajiLoopTest, TheMonsterDeathPauseEndsAtItsEndTimeExactly) {
  guaji->SetMonsterDieDelayTime(2);
  const double end = Now() + 2;
  At(end - 0.01);
  EXPECT_TRUE(guaji->IsInMonsterDieDelay());
  // The end time itself no longer counts as inside the pause: with a delay of 2 set at 50, 51.99
  // is inside and 52 is not.
  At(end);
  EXPECT_FALSE(guaji->IsInMonsterDieDelay());
  guaji->SetMonsterDieDelayTime(3);
  // A delay of 0 cancels the 3 s pause that has just begun.
  guaji->SetMonsterDieDelayTime(0);
  EXPECT_FALSE(guaji->IsInMonsterDieDelay());
}

TEST_F(GuajiLoopTest, InTheBossSceneTheStepWalksToTheBoss) {
  EnterAs(1, 2, 2, GuajiCtrl::kBossScene);
  Learn({fx::kSingle});
  Add(904, SceneObjType::Monster, 18, 18, 4040, 1000, EntityType::Boss);
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  At(Now() + 1);
  EXPECT_TRUE(MoveCache::is_valid);
  // The order names the boss by its monster id 4040, not by its object id 904, and the end type
  // says how param1 is to be read.
  EXPECT_EQ(MoveCache::param1, 4040);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  EXPECT_EQ(std::make_pair(MoveCache::x, MoveCache::y), std::make_pair(18, 18));
  EXPECT_EQ(MoveCache::range, 1);
}

TEST_F(GuajiLoopTest, MonsterAndHalfAutoModes) {
  Learn({fx::kSingle});
  guaji->last_update_time = 1e9;
  // Monster mode hunts by this id. With 0 there is nothing to look for, so the step switches the
  // mode off.
  GuajiCache::monster_id = 0;
  GuajiCache::guaji_type = GuajiType::Monster;
  Step(kFrameSeconds);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << "no monster id: off";

  SceneObj* m = Add(905, SceneObjType::Monster, 7, 5);
  GuajiCache::target_obj_id = 905;
  GuajiCache::guaji_type = GuajiType::HalfAuto;
  // HalfAuto is tied to one target: once 905 is dead the mode ends instead of moving on to another
  // monster.
  Inject(SCObjDead{905, kRoleId});
  At(Now() + 1);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << "HalfAuto lost its target";
  (void)m;
}

TEST_F(GuajiLoopTest, RoamingPatrolPointsFirstOncePerSceneEntry) {
  auto cfg = Guaji();
  cfg->autoFightConfig[1] = AutoFightSceneCfg{true, {{3, 3}, {4, 12}}};
  guaji->guaji_cfg = cfg;
  // The patrol list is built from the configuration on this event, so guaji_cfg has to be set
  // before it fires.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  ASSERT_EQ(guaji->path_pos_list.size(), 2u);
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  Step(kFrameSeconds);
  EXPECT_EQ(std::make_pair(MoveCache::x, MoveCache::y), std::make_pair(3, 3));
  // The index already points at the next point, (4, 12), while the role walks to (3, 3).
  EXPECT_EQ(guaji->path_pos_index, 1);
}

TEST_F(GuajiLoopTest, RoamingLengthsRejectionsAndGivingUp) {
  // An open map large enough for 20 tiles from the middle, so neither a wall nor the edge can be
  // the reason for a rejection.
  maps().GetGameMap()->LoadFromText(MapXml(60, 60, {}), "open");
  role()->SetLogicPos(30, 30);
  // With rand_limit 20 the counts 2 to 10 try 20 tiles and are rejected for it; count 11 takes
  // 18 tiles. Starting past the first try keeps the drawn length.
  guaji->gj_auto_info = std::make_pair(30, 30);
  guaji->gj_auto_info_dir = 1;
  guaji->rand_limit = 20;
  guaji->NoTargetAutoMode(2);
  // Nine candidates with one turn between neighbours make eight turns, through all eight
  // directions and back to 1. Direction 1 adds to y, so 18 tiles lead from (30, 30) to (30, 48).
  EXPECT_EQ(guaji->roam_candidates, 9);
  EXPECT_EQ(guaji->gj_auto_info_dir, 1) << "eight turns by one come back to direction 1";
  EXPECT_EQ(std::make_pair(MoveCache::x, MoveCache::y), std::make_pair(30, 48));
  EXPECT_EQ(MoveCache::range, 1);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);

  // The first try draws the length from 15..25 and turns to one of the seven other directions.
  role()->StopMove();
  // Clears the first roam's order, so the check below can pass only through the second call.
  MoveCache::is_valid = false;
  guaji->NoTargetAutoMode(1);
  // The length is random, so the test checks its bounds and not a value.
  EXPECT_GE(guaji->rand_limit, 15);
  EXPECT_LE(guaji->rand_limit, 25);
  EXPECT_TRUE(MoveCache::is_valid);

  // Walled in: 81 candidates, then it gives up at count 83.
  maps().GetGameMap()->LoadFromText(MapXml(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}), "cell");
  role()->StopMove();
  // The middle tile is the only free one, so no candidate can be reached and no order is made.
  role()->SetLogicPos(1, 1);
  MoveCache::is_valid = false;
  guaji->gj_auto_info = std::make_pair(1, 1);
  guaji->NoTargetAutoMode(1);
  EXPECT_EQ(guaji->roam_candidates, GuajiCtrl::kRoamTries);
  EXPECT_FALSE(MoveCache::is_valid);
}

TEST_F(GuajiLoopTest, ARoamCandidateMustBeReachable) {
  // Direction 1 with 16 tiles from (30, 30) tries (30, 46) first, then turns to direction 2 and
  // tries (46, 46). The map's own path search decides as the roam does.
  std::vector<std::pair<int, int>> pocket;  // a closed ring around (30, 46)
  // Three tiles above and three below, then one on either side: eight blocks around (30, 46). That
  // tile itself stays free, so a test of the tile alone would accept it; only the path search
  // finds it closed off.
  for (int x = 29; x <= 31; ++x) pocket.insert(pocket.end(), {{x, 45}, {x, 47}});
  pocket.insert(pocket.end(), {{29, 46}, {31, 46}});
  std::vector<std::pair<int, int>> wall;  // across the way, with a gap at x 40
  for (int x = 20; x <= 45; ++x)
    if (x != 40) wall.emplace_back(x, 38);
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> blocks;
    std::pair<int, int> goal;
  } cases[] = {
      {"open ground", {}, {30, 46}},
      {"a closed pocket", pocket, {46, 46}},
      {"a wall with a gap to walk round", wall, {30, 46}},
  };
  for (const Case& c : cases) {
    maps().GetGameMap()->LoadFromText(MapXml(60, 60, c.blocks), c.name);
    // A roam leaves a walk, an order, a direction and a length behind. Each case resets them all,
    // or its first candidate would not be (30, 46).
    role()->StopMove();
    role()->SetLogicPos(30, 30);
    MoveCache::is_valid = false;
    guaji->gj_auto_info = std::make_pair(30, 30);
    guaji->gj_auto_info_dir = 1;
    guaji->rand_limit = 16;
    // Count 2 is past the first try, so the direction 1 and the length 16 set above are used as
    // they stand.
    guaji->NoTargetAutoMode(2);
    EXPECT_EQ(std::make_pair(MoveCache::x, MoveCache::y), c.goal) << c.name;
    // A result above 1 counts as a path. Asking the map directly ties the expected goal to its
    // answer, so a map whose blocks did not close the way would show up here.
    const bool first_reachable = maps().GetGameMap()->FindPath(30, 30, 30, 46, GuajiCtrl::kRoamReach) > 1;
    EXPECT_EQ(first_reachable, c.goal == std::make_pair(30, 46)) << c.name;
  }
}

TEST_F(GuajiLoopTest, TheRoamAnchorIsDroppedFiveSecondsAfterTheRoamBegan) {
  // In the closed cell the roam finds no goal, so the role stays put while the anchor ages.
  maps().GetGameMap()->LoadFromText(MapXml(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}), "cell");
  role()->SetLogicPos(1, 1);
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  Step(kFrameSeconds);
  ASSERT_TRUE(guaji->gj_auto_info);
  const double began = guaji->gj_auto_time;
  At(began + 4.9);
  EXPECT_TRUE(guaji->gj_auto_info);
  // Exactly five seconds is enough to drop it; at 4.9 it was still there.
  At(began + 5);
  EXPECT_FALSE(guaji->gj_auto_info);
}

TEST_F(GuajiLoopTest, NoRoamingInTheDungeonsThatForbidIt) {
  scene().ChangeScene(1, 17, "fb");
  guaji->last_update_time = 1e9;
  GuajiCache::guaji_type = GuajiType::Auto;
  Step(kFrameSeconds);
  // No anchor means the roam was not even begun; a roam that merely found no goal would have left
  // one, as in the closed cell.
  EXPECT_FALSE(guaji->gj_auto_info);
  EXPECT_FALSE(MoveCache::is_valid);
}

TEST_F(GuajiLoopTest, SelectionByKind) {
  Learn({fx::kSingle});
  SceneObj* npc = Add(906, SceneObjType::Npc, 5, 9, 7);
  SceneObj* friendly = Add(907, SceneObjType::Role, 6, 6);
  SceneObj* enemy = Add(908, SceneObjType::Monster, 6, 5);
  SceneObj* gather = Add(909, SceneObjType::Monster, 4, 4, 1500, 10, EntityType::GatherMonster);

  // Plants a task id to show that a selection without the task reason resets it to 0.
  MoveCache::task_id = 3;
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, friendly, std::string(""));
  EXPECT_EQ(GuajiCache::target_obj_id, 907);
  EXPECT_EQ(MoveCache::task_id, 0);
  EXPECT_FALSE(MoveCache::is_valid) << "a friend is only selected";

  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, enemy, std::string("scene"));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::HalfAuto);
  EXPECT_TRUE(AtkCache::is_valid) << "the skill model queued the attack";
  EXPECT_FALSE(friendly->IsSelected());

  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, npc, std::string(""));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::ClickNpc);
  // The NPC is four tiles off, so the click turns into a walk, and the talk has to wait for the
  // arrival.
  EXPECT_TRUE(role()->IsMoveIng());

  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, gather, std::string("task"));
  // No frame has run since the selections began, so the role still stands at (5, 5), next to (4,
  // 4). The end action runs inside the event and leaves the end type at Normal.
  EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal) << "adjacent: collected at once";
  EXPECT_EQ(sink().Sent<CSCollectingReq>().size(), 1u);

  // A second selection of the selected target keeps it selected.
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, gather, std::string("select"));
  EXPECT_TRUE(gather->IsSelected());
  // The cast gives the event a SceneObj pointer argument; a bare nullptr would have its own type.
  // A null selection clears the target.
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, static_cast<SceneObj*>(nullptr), std::string(""));
  EXPECT_FALSE(gather->IsSelected());
  EXPECT_EQ(GuajiCache::target_obj_id, INVALID_OBJID);
}

TEST_F(GuajiLoopTest, AppearingMonstersAndNpcsOfTheOrder) {
  MoveCache::is_valid = true;
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  MoveCache::param1 = 1001;
  // With param2 true the order belongs to the tracker's hunt, and a matching monster that appears
  // is not taken as the target; with false it is.
  MoveCache::param2 = true;
  Add(910, SceneObjType::Monster, 9, 9, 1001);
  EXPECT_EQ(GuajiCache::target_obj_id, INVALID_OBJID) << "the tracker's hunt leaves it";
  MoveCache::param2 = false;
  Add(911, SceneObjType::Monster, 9, 8, 1001);
  EXPECT_EQ(GuajiCache::target_obj_id, 911);
  Add(912, SceneObjType::Monster, 9, 7, 1001);
  EXPECT_EQ(GuajiCache::target_obj_id, 911) << "already hunting one of that id";

  // The order is written anew because selecting 911 may have changed it. Its param1 is now an NPC
  // id, which 913 matches with 7.
  MoveCache::is_valid = true;
  MoveCache::end_type = MoveEndType::NpcTask;
  MoveCache::param1 = 7;
  MoveCache::task_id = 5;
  Add(913, SceneObjType::Npc, 3, 9, 7);
  EXPECT_EQ(GuajiCache::target_obj_id, 913);
  // Selecting by hand resets the task id to 0; here it must survive, since the walk belongs to
  // task 5.
  EXPECT_EQ(MoveCache::task_id, 5) << "selected as a task";
  // A target that leaves the scene must not stay selected by its id.
  Inject(SCObjLeave{913});
  EXPECT_EQ(GuajiCache::target_obj_id, INVALID_OBJID);
}

}  // namespace
