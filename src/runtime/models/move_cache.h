#pragma once
// The main role's pending move order, queued attack and auto-battle state. Features set the
// order fields and then ask the auto-battle controller to walk or fight; the records live for
// the whole run. Targets are kept by object id and looked up in the Scene when needed, so a
// target that left sight reads as none.
#include <cstdint>
#include <functional>

#include "base/random.h"

class SceneObj;

enum class GuajiType { None, Auto, Monster, HalfAuto };
enum class MoveType { Obj, Pos, Fly };
enum class MoveEndType { Normal, Fight, AttackTarget, ClickNpc, NpcTask, FightByMonsterId, CollectById, PickItem, OtherOpt, StartEscort };
enum class AutoType { None, FindPath };

inline constexpr int64_t INVALID_OBJID = -1;

// Shared constants of the auto-battle. The two distances and waits are ours: 12 tiles is a
// little more than the screen's half width at the scene zoom, and 1.5 s covers the server's
// drop notice arriving ahead of the drop objects.
namespace COMMON_CONSTS {
inline constexpr int SELECT_OBJ_DISTANCE = 12;   // tiles; also how far a task hunt looks
inline constexpr double WAIT_FOR_FALL_TAG = 1.5;  // seconds of NOW_TIME after a drop notice
inline constexpr int64_t INVALID_OBJID = ::INVALID_OBJID;
}  // namespace COMMON_CONSTS

// Hit-result kinds of SCAttackOutput (atk_type). The numbers are the wire's.
namespace ATK_TYPE {
enum : int {
  NORMAL = 0, SHANBI = 1, BAOJI = 2, IMMUNE = 3, ARMOR_BREAK = 4, DOUBLE_DROP = 5, ATKSWIFTRING = 6,
  SLOW_SPEED = 7, BRUNING = 8, HeJi = 9, THOUDER = 10, LIGHTNING = 11, CURSE = 12, REVERSE_DAMAGE = 13,
  SHADOW_HURT = 14, ELEMENT_ATTACK = 15, ELEMENT_BAOJI_HURT = 16, DIZZY = 17, SKINTHIRTEENATTACK = 18,
  SECONDKILL = 19, DOUBLEKILL = 20, LIFEPAYBACK = 21, LIFERECOVER = 22, GODDOWN = 23, BLOOD = 24,
  CHOPKILL = 25, AtkPanGuAttach = 26, AtkTcHuaShenFire = 27, AtkTcHuaShenIce = 28, AtkTcHuaShenThunder = 29,
  AtkTcHuaShenEarth = 30, CUTTING = 31, AtkShenSkill1 = 32, AtkShenSkill2 = 33, AtkShenSkill3 = 34,
  AtkShenSkill4 = 35, AtkShenSkill5 = 36, AtkShenSkill6 = 37, AtkShenSkill7 = 38, AtkShenSkill8 = 39,
  AtkShenSkill9 = 40, AtkShenShengHitAttack = 41, AtkedLockHp = 42, SUCK_BLOOD = 43, AVOID_INJURY = 44,
  AtkDieInvincible = 45, AtkHeavyHitAtack = 46, AtkMoonDevilArrow = 47, AtkMoonElfType = 48, BOSS_BAOJI = 49,
  COMBINE = 50, MOVEHURT = 51, SHEN_WEI = 52, YUANZISHENLI = 53,
};
}  // namespace ATK_TYPE

// The object for an id, or null when the scene does not hold it (or there is no scene).
SceneObj* FindSceneObj(int64_t obj_id);

// The random source of the auto-battle (fly marks, roam lengths and turns); tests seed it.
RandomSource& GuajiRandom();
// A fly order's mark in scene_id: 1000000 + 1..999999.
int NewFlyMark();

struct MoveCache {
  static inline bool is_valid = false;
  static inline MoveType move_type = MoveType::Pos;
  static inline MoveEndType end_type = MoveEndType::Normal;
  static inline int64_t target_obj_id = INVALID_OBJID;
  static inline int scene_id = 0;
  static inline int x = 0;  // tiles
  static inline int y = 0;
  static inline int range = 0;
  static inline int offset_range = 0;
  static inline int task_id = 0;
  // Monster id (FightByMonsterId), NPC id (NpcTask, ClickNpc); 0 none.
  static inline int64_t param1 = 0;
  // The arrival action of an OtherOpt order.
  static inline std::function<void()> param1_fn;
  static inline bool param2 = false;
  static inline bool cross_scene = false;

  static SceneObj* target_obj() { return FindSceneObj(target_obj_id); }
  // Back to the start values (a new login, tests).
  static void Reset();
};

struct AtkCache {
  static inline bool is_valid = false;
  static inline int skill_id = 0;  // 0: plain attack
  static inline int x = 0;
  static inline int y = 0;
  static inline int dir = 0;
  static inline int64_t target_obj_id = INVALID_OBJID;
  static inline double cd_end_time = 0;  // frame clock
  static inline int range = 0;
  static inline int offset_range = 0;
  static inline int rangeType = 0;
  static inline bool isUseFriendOrSelf = false;
  static inline int64_t limit_pick_up_obj_id = 0;  // 0: none

  static SceneObj* target_obj() { return FindSceneObj(target_obj_id); }
  static void Reset();
};

// What the features the auto-battle controller itself reads (the HUD's task clicks, the boss
// results) ask of it, so they reach it without naming it: the controller implements these and
// is `Instance` while it lives.
class GuajiOperate {
 public:
  static inline GuajiOperate* Instance = nullptr;
  virtual ~GuajiOperate() = default;
  virtual void SetGuajiType(GuajiType guaji_type) = 0;
  virtual void MoveToPos(int scene_id, int x, int y, int range = 0, int offset_range = 0) = 0;
  // Drops every pending operation (walks, attacks, collects) before a new order.
  virtual void ClearAllOperate(bool /*is_change_scene*/ = false) {}
  virtual bool IsInMonsterDieDelay() const = 0;
  // The target the common attack button takes (SelectAtkTarget of the controller).
  virtual SceneObj* SelectCommonAtkTarget(bool can_select_role) = 0;
};

struct GuajiCache {
  static inline GuajiType guaji_type = GuajiType::None;
  static inline int64_t target_obj_id = INVALID_OBJID;
  static inline int monster_id = 0;

  static SceneObj* target_obj() { return FindSceneObj(target_obj_id); }
  static void Reset();
};
