#pragma once
// The main role's pending move order, queued attack and auto-battle state. Features set the
// order fields and then ask the auto-battle controller to walk or fight; the records live for
// the whole run. Targets are kept by object id and looked up in the Scene when needed, so a
// target that left sight reads as none.
#include <cstdint>
#include <functional>

class SceneObj;

enum class GuajiType { None, Auto, Monster, HalfAuto };
enum class MoveType { Obj, Pos, Fly };
enum class MoveEndType { Normal, Fight, AttackTarget, ClickNpc, NpcTask, FightByMonsterId, CollectById, PickItem, OtherOpt, StartEscort };
enum class AutoType { None, FindPath };

inline constexpr int64_t INVALID_OBJID = -1;

// The object for an id, or null when the scene does not hold it (or there is no scene).
SceneObj* FindSceneObj(int64_t obj_id);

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

struct GuajiCache {
  static inline GuajiType guaji_type = GuajiType::None;
  static inline int64_t target_obj_id = INVALID_OBJID;
  static inline int monster_id = 0;

  static SceneObj* target_obj() { return FindSceneObj(target_obj_id); }
  static void Reset();
};
