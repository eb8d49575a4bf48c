/*
 * Resolves target ids through the Scene, makes fly marks and puts the shared static records back
 * to their start values.
 */
#include "runtime/models/move_cache.h"

#include "runtime/models/scene.h"

SceneObj* FindSceneObj(int64_t obj_id) {
  // Both -1 and 0 mean no target, so neither is looked up.
  if (obj_id == INVALID_OBJID || obj_id == 0 || !Scene::Instance) return nullptr;
  return Scene::Instance->GetObjectByObjId(obj_id);
}

RandomSource& GuajiRandom() {
  static RandomSource source;
  return source;
}

// A draw of 25 gives 1000025.
int NewFlyMark() { return 1000000 + static_cast<int>(GuajiRandom().Range(1, 999999)); }

void MoveCache::Reset() {
  is_valid = false;
  move_type = MoveType::Pos;
  end_type = MoveEndType::Normal;
  target_obj_id = INVALID_OBJID;
  scene_id = x = y = range = offset_range = task_id = 0;
  param1 = 0;
  // Dropping the function also releases whatever it captured.
  param1_fn = nullptr;
  param2 = false;
  cross_scene = false;
}

void AtkCache::Reset() {
  is_valid = false;
  skill_id = x = y = dir = 0;
  target_obj_id = INVALID_OBJID;
  cd_end_time = 0;
  range = offset_range = rangeType = 0;
  isUseFriendOrSelf = false;
  limit_pick_up_obj_id = 0;
}

void GuajiCache::Reset() {
  guaji_type = GuajiType::None;
  target_obj_id = INVALID_OBJID;
  monster_id = 0;
}
