#include "game/fuben/fuben_data.h"

#include "runtime/models/scene.h"

bool FubenData::IsInGuaJiMap() const {
  if (!Scene::Instance || guaji_map_scene_id == 0) return false;
  return Scene::Instance->GetSceneId() == guaji_map_scene_id && Scene::Instance->GetCurFbId() == guaji_map_fuben_id;
}

bool FubenData::IsMibaoMonster(int monster_id) const {
  for (int id : mibao_box_monster_ids)
    if (id == monster_id) return true;
  return false;
}
