#include "game/boss/boss_data.h"

#include "runtime/models/scene.h"

bool BossData::IsTreasureBossFuBen(std::optional<int> scene_id) const {
  const int id = scene_id ? *scene_id : (Scene::Instance ? Scene::Instance->GetSceneId() : 0);
  return Has(treasure_boss_scene_ids, id);
}
