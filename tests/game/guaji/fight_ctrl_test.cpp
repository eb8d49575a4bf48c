// The combat messages applied to scene objects and the attack requests with the attack queue.
#include <gtest/gtest.h>

#include "support/boss_scenes_host.h"

#include "fight_host.h"
#include "game/audio/audio_manager.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/common/alert.h"

namespace {

// The role stands at (5, 5), with the monster one tile to its right, another role one tile to its
// left and an NPC two rows away. They are added after EnterAs, which puts up the scene they enter.
class FightCtrlTest : public FightHost {
 protected:
  FightCtrlTest() {
    EnterAs(1, 5, 5);
    monster = Add(501, SceneObjType::Monster, 6, 5, 1001, 1000);
    other = Add(502, SceneObjType::Role, 4, 5);
    npc = Add(503, SceneObjType::Npc, 5, 7, 7);
  }

 public:
  // Borrowed from the scene. Public because the case lambdas reach them through a FightCtrlTest&,
  // and a derived test class may not use protected members through a reference to its base.
  SceneObj* monster = nullptr;
  SceneObj* other = nullptr;
  SceneObj* npc = nullptr;
};

TEST_F(FightCtrlTest, AttacksTurnsAndBuffsReachCharactersOnly) {
  // The rows run in order on one fixture, so what one leaves behind is where the next starts.
  struct Case {
    const char* what;
    std::function<void(FightCtrlTest&)> send;
    std::function<void(FightCtrlTest&)> check;
  };
  const Case cases[] = {
      {"a skill turns and animates a character",
       [](FightCtrlTest& t) { t.Inject(SCPerformSkill{501, 2, fx::kSingle, 1, 0}); },
       [](FightCtrlTest& t) {
         EXPECT_EQ(t.monster->GetDirNumber(), 2);
         EXPECT_EQ(t.monster->last_skill_id, fx::kSingle);
         EXPECT_TRUE(t.monster->IsAtk());
       }},
      {"a plain attack with a bad direction is logged and still shown",
       [](FightCtrlTest& t) { t.Inject(SCNearAtk{502, 9, 1, 0}); },
       [](FightCtrlTest& t) {
         EXPECT_TRUE(t.LogHas("OnNearAtk dir error 9"));
         // 0 stands for the plain attack; an object that has shown no attack holds -1, which the
         // NPC's check below relies on.
         EXPECT_EQ(t.other->last_skill_id, 0);
       }},
      {"a skill with a bad direction is logged",
       [](FightCtrlTest& t) { t.Inject(SCPerformSkill{501, -1, fx::kGroup, 1, 0}); },
       [](FightCtrlTest& t) {
         EXPECT_TRUE(t.LogHas("OnPerformSkill dir error -1"));
         EXPECT_EQ(t.monster->last_skill_id, fx::kGroup);
       }},
      {"an NPC is not a character: no attack shown",
       [](FightCtrlTest& t) { t.Inject(SCPerformSkill{503, 1, fx::kSingle, 1, 0}); },
       [](FightCtrlTest& t) { EXPECT_EQ(t.npc->last_skill_id, -1); }},
      {"a turn of a standing object refreshes its animation, NPCs too",
       [](FightCtrlTest& t) { t.Inject(SCChangeDir{503, 6}); },
       [](FightCtrlTest& t) {
         EXPECT_EQ(t.npc->GetDirNumber(), 6);
         EXPECT_EQ(t.npc->refresh_count_, 1);
       }},
      {"a bad turn puts a character back to its common state",
       [](FightCtrlTest& t) {
         // An attack is started first, so IsAtk() turning false shows that the turn ended it.
         // Direction 8 is the first past the eight, 0 to 7.
         t.monster->DoAttack(1, 1, 0);
         t.Inject(SCChangeDir{501, 8});
       },
       [](FightCtrlTest& t) { EXPECT_FALSE(t.monster->IsAtk()); }},
      {"a dash lands on its tile",
       [](FightCtrlTest& t) { t.Inject(SCChongFeng{501, 8, 9}); },
       [](FightCtrlTest& t) { EXPECT_EQ(t.monster->GetFightPos(), std::make_pair(8, 9)); }},
      {"buffs come, change and go; NPCs take none",
       [](FightCtrlTest& t) {
         // Buff 1 has type 4 and group 31, buff 2 type 5 and group 32. The update finds its buff
         // by id, the removal by type and group: buff 1 goes, and buff 2 stays with 99 in place of
         // 10.
         t.Inject(SCAddBuff{501, 1, 4, 31, 10, 5});
         t.Inject(SCAddBuff{501, 2, 5, 32, 10, 5});
         t.Inject(SCUpdateBuffValue{501, 2, 99});
         t.Inject(SCDelBuff{501, 4, 31});
         t.Inject(SCAddBuff{503, 1, 4, 31, 10, 5});
       },
       [](FightCtrlTest& t) {
         ASSERT_EQ(t.monster->buff_list().size(), 1u);
         EXPECT_EQ(t.monster->buff_list()[0].buff_value, 99);
         EXPECT_FALSE(t.monster->IsPoisoning(31));
         EXPECT_TRUE(t.npc->buff_list().empty());
         t.Inject(SCDelBuffByType{501, 5});
         EXPECT_TRUE(t.monster->buff_list().empty());
       }},
      {"the pet's death clears the role's pet",
       [](FightCtrlTest& t) {
         // Set to something other than 0, or the check would pass without the message having done
         // anything.
         t.role()->SetAttr("pet_obj_id", 900);
         t.Inject(SCDogDie{});
       },
       [](FightCtrlTest& t) { EXPECT_EQ(t.role()->GetAttr("pet_obj_id"), 0); }},
      {"a message about an object not in sight is dropped",
       [](FightCtrlTest& t) {
         t.Inject(SCPerformSkill{999, 1, 1, 1, 0});
         // The object hit is 999; 501 is in sight but only the other side of the hit, so no text
         // may appear.
         t.Inject(SCAttackOutput{999, 10, 0, 501, 0, 0});
       },
       [](FightCtrlTest& t) { EXPECT_TRUE(t.FightTexts().empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.send(*this);
    c.check(*this);
  }
  // Counted after the table, so the buffs of its rows don't add in: the new buff fires once, its
  // change to 2 not at all.
  int buff_events = 0;
  EventLog log;
  log.On(ObjectEventType::OBJ_BUFF_CHANGE, [&](SceneObj*) { ++buff_events; });
  Inject(SCAddBuff{501, 3, 6, 33, 1, 1});
  Inject(SCUpdateBuffValue{501, 3, 2});
  EXPECT_EQ(buff_events, 1) << "a value update fires nothing";
}

TEST_F(FightCtrlTest, HitResultsShowTheirNumberAndChangeMonsterHp) {
  struct Case {
    int64_t obj;
    int64_t hurt;
    int atk_type;
    bool shown;
    const char* number;
    int64_t hp_after;
    int effect;
  };
  // HP carries over from row to row: 1000 - 500 = 500, then + 500 = 1000, and the 300 of
  // AVOID_INJURY shows a number and an effect but takes nothing. Role 502 keeps its 1000 after a
  // hit of 400, as these hits move only a monster's HP. A value of 0 shows a text for SHANBI but
  // none for BAOJI.
  const Case cases[] = {
      {501, 0, ATK_TYPE::SHANBI, true, "", 1000, 0},
      {501, 0, ATK_TYPE::BAOJI, false, "", 1000, 0},
      {501, 500, ATK_TYPE::NORMAL, true, "-500", 500, 74},
      {501, 500, ATK_TYPE::LIFERECOVER, true, "+500", 1000, 0},
      {501, 300, ATK_TYPE::AVOID_INJURY, true, "-300", 1000, 74},
      {502, 400, ATK_TYPE::NORMAL, true, "-400", 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "obj " << c.obj << " kind " << c.atk_type << " value " << c.hurt);
    // Inject advances the clock by 0, so texts of earlier rows still hang on the stage; only the
    // growth counts.
    const size_t before = FightTexts().size();
    SceneObj* obj = scene().GetObjectByObjId(c.obj);
    // Effect 74 from the third row would otherwise still stand in the fourth, which expects 0.
    obj->last_effect_id = 0;
    const int hits = obj->be_hit_count;
    Inject(SCAttackOutput{c.obj, c.hurt, c.atk_type, 77, 0, 1});
    ASSERT_EQ(FightTexts().size(), before + (c.shown ? 1u : 0u));
    EXPECT_EQ(obj->be_hit_count, hits + (c.shown ? 1 : 0));
    EXPECT_EQ(obj->GetVo().hp, c.hp_after);
    EXPECT_EQ(obj->last_effect_id, c.effect);
    // With no new text, back() would be an earlier row's.
    if (!c.shown) continue;
    EXPECT_EQ(NumberOf(FightTexts().back()), c.number);
    if (c.effect) {
      EXPECT_FLOAT_EQ(obj->last_effect_scale, 0.6f);
      EXPECT_FLOAT_EQ(obj->last_effect_offset_y, obj->GetHeight() / 2);
    }
  }
  // A hit on the main role rises beside it (the arc would start at the text root's origin).
  Inject(SCAttackOutput{kRoleId, 10, 0, 501, 0, 1});
  EXPECT_EQ(FightTexts().back()->getChildByName("text_root")->getPositionX(), 20);
}

// Of the requests at 5, 7.9 and 8, the second comes 2.9 s after the first and is dropped, the
// third comes after 3 s and plays. The dropped one doesn't start the wait anew, or the one at 8
// would be refused as well.
TEST_F(FightCtrlTest, TheFindTargetSoundRepeatsAtMostEveryThreeSeconds) {
  At(5);
  Inject(SCFindTargetSound{12});
  At(7.9);
  Inject(SCFindTargetSound{12});
  At(8);
  Inject(SCFindTargetSound{12});
  ASSERT_EQ(audio->GetStarted().size(), 2u);
  EXPECT_EQ(audio->GetStarted()[0].path, "res/audio/effect/12.mp3");
  EXPECT_DOUBLE_EQ(audio->GetStarted()[1].time, 8);
}

TEST_F(FightCtrlTest, RequestsMoveTheAttackClock) {
  At(12.345);
  FightCtrl::SendPerformSkillReq(fx::kSingle, 501, 6, 5, 2);
  auto sent = sink().Sent<CSUseSkillReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The time goes out in hundredths of a second, cut down: 12.345 s gives 1234.
  EXPECT_EQ(sent[0].now_time, 1234);
  EXPECT_EQ(sent[0].obj_id, 501);
  EXPECT_DOUBLE_EQ(GlobalData::last_atk_time, 12.345);
  EXPECT_DOUBLE_EQ(FightCtrl::NextAttackTime(), 12.345 + FightCtrl::kAtkSpeed);
  EXPECT_EQ(role()->m_nPerformSkillId, fx::kSingle);
  EXPECT_TRUE(role()->IsInLastTimeAttack());
  At(14);
  FightCtrl::SendNearAttackReq(501);
  EXPECT_EQ(sink().Sent<CSNearAttackReq>().size(), 1u);
  EXPECT_EQ(role()->m_nPerformSkillId, 0);
  EXPECT_DOUBLE_EQ(GlobalData::last_atk_time, 14);
  FightCtrl::SendUseCollectSkillReq(501, 6, 5, 2);
  EXPECT_EQ(sink().Sent<CSCollectingReq>().size(), 1u);
  EXPECT_DOUBLE_EQ(GlobalData::last_atk_time, 14) << "collecting leaves the clock";
}

TEST_F(FightCtrlTest, QueueingAnAttack) {
  At(10);
  Learn({fx::kSingle, fx::kFar, fx::kSelf, fx::kBuff});
  struct Case {
    int range;
    int stored;
    int offset;
  };
  // Stored range and offset add up to the range asked for: 4 + 1 = 5, 3 + 0 = 3. A range of -1
  // falls back to 1. The call passes tile (0, 0), and the target's own tile replaces it.
  for (const Case& c : {Case{5, 4, 1}, Case{3, 3, 0}, Case{-1, 1, 0}}) {
    AtkCache::is_valid = false;
    fight->DoAtkOperate(0, 0, 0, monster, 2, c.range);
    ASSERT_TRUE(AtkCache::is_valid) << c.range;
    EXPECT_EQ(AtkCache::range, c.stored);
    EXPECT_EQ(AtkCache::offset_range, c.offset);
    EXPECT_EQ(std::make_pair(AtkCache::x, AtkCache::y), std::make_pair(6, 5)) << "the target's tile";
  }
  EXPECT_EQ(GuajiCache::target_obj_id, 501);
  EXPECT_TRUE(monster->IsSelected());

  // Within 0.2 s of the next attack time a skill sharing the common cooldown is only parked.
  GlobalData::last_atk_time = 10;  // next attack at 10.8
  At(10.9);
  // Both flags are set opposite to what queueing leaves, so a queued attack would show in either.
  // 10.9 is 0.1 s from 10.8, inside the 0.2 s.
  AtkCache::is_valid = false;
  MoveCache::is_valid = true;
  fight->DoAtkOperate(fx::kSingle, 0, 0, monster, 2, 1);
  EXPECT_FALSE(AtkCache::is_valid);
  EXPECT_TRUE(MoveCache::is_valid) << "parking changes nothing else";
  EXPECT_EQ(skills->GetCurReadySkillId(), fx::kSingle);
  fight->DoAtkOperate(fx::kBuff, 0, 0, role(), 2, 0);
  EXPECT_TRUE(AtkCache::is_valid) << "a skill of its own cooldown is queued at once";
  EXPECT_EQ(skills->GetCurReadySkillId(), -1);
  EXPECT_FALSE(MoveCache::is_valid);
  EXPECT_TRUE(AtkCache::isUseFriendOrSelf);

  // Refusals drop the move order and keep the queued attack.
  At(20);
  GlobalData::last_atk_time = -10;  // nothing is parked
  // A mark for the attack already queued, which no refused order may overwrite.
  AtkCache::skill_id = 42;
  // No target for a plain attack, none for a targeted skill, and a dead target. The dead one must
  // stay last, as the monster isn't revived afterwards.
  for (auto refuse : std::vector<std::function<void()>>{
           [&] { fight->DoAtkOperate(0, 3, 3, nullptr, 2); },
           [&] { fight->DoAtkOperate(fx::kFar, 3, 3, nullptr, 2); },
           [&] {
             monster->SetDead(true);
             fight->DoAtkOperate(0, 0, 0, monster, 2);
           }}) {
    MoveCache::is_valid = true;
    refuse();
    EXPECT_FALSE(MoveCache::is_valid);
    EXPECT_EQ(AtkCache::skill_id, 42);
  }
}

TEST_F(FightCtrlTest, DivineBeastBossScenesAnnounceTheMonsterAttacked) {
  std::vector<int> ids;
  EventLog log;
  log.On(OtherEventType::ATTACK_OBJ_MONSTER_ID, [&](int id) { ids.push_back(id); });
  At(30);
  fight->DoAtkOperate(0, 0, 0, monster, 2);
  EXPECT_TRUE(ids.empty());
  ScopedBossScenes boss_scenes;
  // The role stands in scene 1, so listing that scene turns the announcement on. The event carries
  // the monster_id 1001, not the object id 501.
  SetShenShouBossScenes({1});
  fight->DoAtkOperate(0, 0, 0, monster, 2);
  EXPECT_EQ(ids, std::vector<int>{1001});
}

TEST_F(FightCtrlTest, CollectingInATreasurePlaceWithTooLittleGold) {
  auto record = std::make_shared<CommonLeftViewData>();
  record->viewType = ViewType::PreciousPlaceInfo;
  // The second parameter is the price, compared with the gold as a number: 499 is too little,
  // exactly 500 is enough.
  record->params = {LooseValue(int64_t{0}), LooseValue("500")};  // the price may come as a text
  fuben->GetData()->SetCommonLeftViewData(record);
  role_data->SetAttr(OBJ_ATTR::ACTOR_GOLD, 499);
  EXPECT_TRUE(FightCtrl::NotContinueCollect());
  // The request makes the check itself, so a caller that didn't ask first still sends nothing.
  FightCtrl::SendUseCollectSkillReq(501, 6, 5, 2);
  EXPECT_TRUE(sink().Sent<CSCollectingReq>().empty());
  role_data->SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  EXPECT_FALSE(FightCtrl::NotContinueCollect());
}

}  // namespace
