// The automatic skill choice: buffs, priority lists, group or single skill by the monsters
// around the target, and the automatic attack it queues.
#include <gtest/gtest.h>

#include "fight_host.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "support/cross_arena.h"

namespace {

// Places a role of a given profession with one monster next to it, changes one condition at a time
// and reads back what the automatic battle would cast. The choice comes from GetGuaJiSkillByTarget
// as a tuple that starts with the skill id, 0 for none, followed by the range; DoAttackTarget
// turns such a choice into a queued attack in AtkCache. Learned skills, the lists behind lists(),
// buffs and pet_obj_id are the inputs, so a test enters the scene first and sets these before it
// asks.
class GuajiSkillTest : public FightHost {
 protected:
  void Enter(int prof) {
    EnterAs(prof, 5, 5);
    At(50);  // past every cooldown
    target = Add(601, SceneObjType::Monster, 6, 5, 1001);
  }
  // A reference, so that what a test writes into MANY_TARGET, ONE_TARGET or PRI_FIRST_LIST is what
  // the next choice reads.
  SkillGuaJiLists& lists() { return skills->GetSkillGuaJiData(); }
  int Chosen(SceneObj* t) { return std::get<0>(GetGuaJiSkillByTarget(t)); }
  // Stays null in a test that calls EnterAs itself instead of Enter.
  SceneObj* target = nullptr;
};

TEST_F(GuajiSkillTest, NothingIsUsedAutomaticallyInTheNoSkillScene) {
  EnterAs(1, 5, 5, GuajiCtrl::kNoSkillScene);
  At(50);
  Learn({fx::kSingle, fx::kGroup, fx::kBuff});
  SceneObj* m = Add(601, SceneObjType::Monster, 6, 5);
  EXPECT_EQ(GuajiCtrl::CanAutoUseSkill(fx::kSingle), std::make_pair(false, 0));
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), 0);
  EXPECT_EQ(Chosen(m), 0);
  GuajiCtrl::DoAttackTarget(m);
  EXPECT_FALSE(AtkCache::is_valid) << "profession one with learned skills and the lists on waits";
  lists().MANY_TARGET[1] = 0;
  lists().ONE_TARGET[1] = 0;
  // The check above found the cache empty, so an attack found now can only come from this second
  // call.
  GuajiCtrl::DoAttackTarget(m);
  ASSERT_TRUE(AtkCache::is_valid) << "with both off it attacks plainly";
  EXPECT_EQ(AtkCache::skill_id, 0);
}

TEST_F(GuajiSkillTest, OtherProfessionsNeverFallBackToThePlainAttack) {
  Enter(2);
  GuajiCtrl::DoAttackTarget(target);
  EXPECT_FALSE(AtkCache::is_valid);
}

TEST_F(GuajiSkillTest, AGatherableTargetIsCollected) {
  Enter(1);
  Learn({fx::kSingle, fx::kGroup, fx::kBuff});
  SceneObj* g = Add(602, SceneObjType::Monster, 4, 5, 1500, 10, EntityType::GatherMonster);
  EXPECT_EQ(GetGuaJiSkillByTarget(g), std::make_tuple(fx::kCollect, 1, 0));
}

TEST_F(GuajiSkillTest, PriorityFirstListsLaterUsablePairWins) {
  Enter(2);
  Learn({fx::kSelf, fx::kBuff, fx::kFar});
  // kLine was not learned, so it cannot end the scan: kSelf is usable, kBuff comes later and
  // replaces it, and the result is kBuff.
  lists().PRI_FIRST_LIST = {{fx::kSelf, 21}, {fx::kBuff, 22}, {fx::kLine}};
  EXPECT_EQ(GetGuaJiSkillByTarget(target), std::make_tuple(fx::kBuff, 0, 0));
  GuajiCtrl::DoAttackTarget(target);
  ASSERT_TRUE(AtkCache::is_valid);
  EXPECT_EQ(AtkCache::skill_id, fx::kBuff);
  EXPECT_EQ(AtkCache::target_obj_id, INVALID_OBJID) << "range 0: cast without a target";
  EXPECT_EQ(std::make_pair(AtkCache::x, AtkCache::y), std::make_pair(0, 0));
  // A plain id that is usable ends the scan with its own range.
  lists().PRI_FIRST_LIST = {{fx::kFar}, {fx::kBuff, 22}};
  EXPECT_EQ(GetGuaJiSkillByTarget(target), std::make_tuple(fx::kFar, 5, 0));
}

TEST_F(GuajiSkillTest, GroupOrSingleByTheMonstersAroundTheTarget) {
  Enter(2);
  Learn({fx::kSingle, fx::kGroup});
  struct Case {
    const char* what;
    int x, y;
    int entity;
    bool pet;
    int expect;
  };
  // The target stands at (6,5), so x = 8 is distance 2 and counts as a second monster, while x = 9
  // is distance 3 and does not.
  const Case cases[] = {
      {"a monster two tiles from the target", 8, 5, 0, false, fx::kGroup},
      {"a monster three tiles away", 9, 5, 0, false, fx::kSingle},
      {"a tombstone beside it", 7, 5, EntityType::Tombstone, false, fx::kSingle},
      {"the role's pet beside it", 7, 5, 0, true, fx::kSingle},
  };
  int64_t id = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObj* m = Add(++id, SceneObjType::Monster, c.x, c.y, 1001, 100, c.entity);
    // The pet differs from an ordinary monster here by this id alone; the 0 in the other cases
    // keeps them from being taken for it.
    role()->SetAttr("pet_obj_id", c.pet ? id : 0);
    EXPECT_EQ(Chosen(target), c.expect);
    // Left in the scene, the first case's monster would still stand near the target and the later
    // cases would get the group skill.
    scene().DeleteObj(m->GetObjId());
  }
}

TEST_F(GuajiSkillTest, ProfessionOneIgnoresTheTilesItsGroupSkillMisses) {
  Enter(1);
  Learn({fx::kSingle, fx::kGroup});
  // The role stands left of the target (direction 6 from the target): (+2, 0) is out of reach.
  Add(701, SceneObjType::Monster, 8, 5);
  EXPECT_EQ(Chosen(target), fx::kSingle);
  Add(702, SceneObjType::Monster, 6, 7);
  EXPECT_EQ(Chosen(target), fx::kGroup);
}

TEST_F(GuajiSkillTest, ProfessionThreePoisonsFirst) {
  Enter(3);
  Learn({fx::kSingle, fx::kGroup});
  guaji->buff_skill_one.reset();
  role()->SetAttr("pet_obj_id", 9);
  EXPECT_EQ(Chosen(target), fx::kGroup) << "an unpoisoned target counts as two";
  // With the poison group on it the lone target counts as one, which is too few for the group
  // skill.
  target->AddBuff(BuffVo{1, 1, fx::kPoisonGroup, 0, 5, 0});
  EXPECT_EQ(Chosen(target), fx::kSingle);
}

TEST_F(GuajiSkillTest, TheSummonIsConsideredOnTheFirstCheckEvenWithAPet) {
  Enter(3);
  Learn({fx::kSummon});
  guaji->buff_skill_one = 0;  // as the controller starts
  role()->SetAttr("pet_obj_id", 9);
  // This call takes the first-check path and empties buff_skill_one, so the same call repeated
  // below gives 0 although the pet has not changed.
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), fx::kSummon);
  EXPECT_FALSE(guaji->buff_skill_one.has_value());
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), 0) << "afterwards only without a pet";
  role()->SetAttr("pet_obj_id", 0);
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), fx::kSummon);
}

TEST_F(GuajiSkillTest, ABuffIsDueWhileItsGroupIsMissing) {
  Enter(1);
  Learn({fx::kBuff});
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), fx::kBuff);
  role()->AddBuff(BuffVo{1, 1, 11, 0, 60, 0});
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), 0);
  skills->SetSkillAuto(fx::kBuff, false);
  // The buff has to be missing again; while it is on the role, the 0 below would not show that the
  // switch caused it.
  role()->DelBuff(1, 11);
  EXPECT_EQ(guaji->GetCanUseBuffSkill(lists().BUFF_SKILL), 0) << "switched off for the auto-battle";
}

TEST_F(GuajiSkillTest, SkillChecksOfTheSelectionByButton) {
  Enter(2);
  Learn({fx::kLine, fx::kFar});
  EXPECT_FALSE(guaji->SelectAtkTargetBySkillId(fx::kSingle)) << "not learned";
  EXPECT_TRUE(guaji->SelectAtkTargetBySkillId(fx::kFar));
  EXPECT_TRUE(guaji->SelectAtkTargetBySkillId(fx::kLine));
  skills->OnUseSkill(fx::kFar);
  EXPECT_FALSE(guaji->SelectAtkTargetBySkillId(fx::kFar)) << "cooling down";
  EXPECT_TRUE(GuajiCtrl::IsMultiTarget(6, 5, 1) == false);
  // One monster on the tile itself is not several; this second one, a tile away, makes it so.
  Add(703, SceneObjType::Monster, 7, 5);
  EXPECT_TRUE(GuajiCtrl::IsMultiTarget(6, 5, 1));
}

// Other roles are enemies only in the arena's scene, which the arena's table names.
TEST_F(GuajiSkillTest, AnEnemyRoleIsSelectedInTheArenaAndNowhereElse) {
  constexpr int kArena = 170;
  ScopedArenaScene arena(kArena);
  CrossKingBattleCtrl king;
  for (int scene_id : {kArena, 1}) {
    SCOPED_TRACE(scene_id);
    EnterAs(1, 5, 5, scene_id);
    SceneObj* rival = Add(701, SceneObjType::Role, 6, 5);
    // Without this check a failed Add would go unnoticed in the arena case, where null would equal
    // null.
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(guaji->SelectAtkTarget(false), scene_id == kArena ? rival : nullptr);
  }
}

}  // namespace
