#pragma once
// FightCtrl: the client end of combat. It applies the server's combat messages to the scene's
// objects (skills and plain attacks shown, turns, dashes, buffs, hit results with their numbers),
// sends the three attack requests, keeps the attack clock that paces every attack of the main
// role (GlobalData::last_atk_time, NextAttackTime) and fills the attack queue (AtkCache) that
// the auto-battle controller carries out. Its model FightData holds nothing.
//
// Ours rather than the system's: the attack interval is GetAtkSpeed of RoleData, here the
// role's fixed kAtkSpeed seconds (no attribute carries it yet); last_atk_time starts at 0; a
// monster's hit numbers go to its FightTextCache, every other object's to FightTextMgr (both
// float a FightText). The hurt effect of a monster is MonsterBeHurt of the effect table's
// SceneObjEffect.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/common/base_controller.h"

class SceneObj;
struct SCPerformSkill;
struct SCNearAtk;
struct SCChangeDir;
struct SCChongFeng;
struct SCFindTargetSound;
struct SCDogDie;
struct SCAddBuff;
struct SCDelBuff;
struct SCDelBuffByType;
struct SCUpdateBuffValue;
struct SCAttackOutput;
struct SCEntityBeHit;
struct SCEntityShangBi;
struct SCChangeDoubleHitCD;
struct SCPetChangeAtkType;
struct SCHitFly;
struct SCChongFeng2;
struct SCSuckBloodAtk;

class FightData : public Singleton<FightData> {
 public:
  FightData();
};

class FightCtrl : public BaseController, public Singleton<FightCtrl> {
 public:
  static constexpr double kAtkSpeed = 0.8;  // seconds between two attacks
  static constexpr double kCommonCdSlack = 0.2;
  static constexpr float kBeHurtScale = 0.6f;

  FightCtrl();
  ~FightCtrl() override;

  static void SendPerformSkillReq(int skill_id, int64_t obj_id, int x, int y, int dir);
  static void SendNearAttackReq(int64_t obj_id);
  static void SendUseCollectSkillReq(int64_t obj_id, int x, int y, int dir);
  static double GetAtkSpeed() { return kAtkSpeed; }
  static double NextAttackTime();
  // range and range_type below 0: not given.
  void DoAtkOperate(int skill_id, int x, int y, SceneObj* target_obj, int dir, int range = -1, int range_type = -1);
  void ClearOperateCache();
  static bool NotContinueCollect();
  void Update(double, double) {}

  // Whether hit results of this kind show a 0.
  static bool IsZeroShown(int atk_type);
  static bool IsHealKind(int atk_type);

  std::unique_ptr<FightData> data;

  // MonsterBeHurt of SceneObjEffect, read from the effect table on the first hit; 0 without it.
  int MonsterBeHurtEffect();

 private:
  std::optional<int> be_hurt_effect_;
  void OnPerformSkill(const SCPerformSkill& msg);
  void OnNearAtk(const SCNearAtk& msg);
  void OnChangeDir(const SCChangeDir& msg);
  void OnChongFeng(const SCChongFeng& msg);
  void OnFindTargetSound(const SCFindTargetSound& msg);
  void OnDogDie(const SCDogDie& msg);
  void OnAddBuff(const SCAddBuff& msg);
  void OnDelBuff(const SCDelBuff& msg);
  void OnDelBuffByType(const SCDelBuffByType& msg);
  void OnUpdateBuffValue(const SCUpdateBuffValue& msg);
  void OnAttackOutput(const SCAttackOutput& msg);
  void OnEntityBeHit(const SCEntityBeHit&) {}
  void OnEntityShangBi(const SCEntityShangBi&) {}
  void OnChangeDoubleHitCD(const SCChangeDoubleHitCD&);
  void OnPetChangeAtkType(const SCPetChangeAtkType&);
  void OnHitFly(const SCHitFly&);
  void OnChongFeng2(const SCChongFeng2&);
  void OnSuckBloodAtk(const SCSuckBloodAtk&);
  void ShowAttack(int64_t obj_id, int dir, int skill_id, int skill_level, int sound_id, const char* dir_error);
};
