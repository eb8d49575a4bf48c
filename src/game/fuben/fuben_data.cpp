#include "game/fuben/fuben_data.h"

#include "runtime/models/scene.h"

bool FubenData::IsInGuaJiMap() const {
  if (!Scene::Instance || guaji_map_scene_id == 0) return false;
  return Scene::Instance->GetSceneId() == guaji_map_scene_id && Scene::Instance->GetCurFbId() == guaji_map_fuben_id;
}
