#include "game/boss/boss_data.h"

#include "runtime/models/scene.h"

bool BossData::IsTreasureBossFuBen(std::optional<int> scene_id) const {
  const int id = scene_id ? *scene_id : (Scene::Instance ? Scene::Instance->GetSceneId() : 0);
  return Has(treasure_boss_scene_ids, id);
}

namespace {
int CurFb(std::optional<int> fuben_id) { return fuben_id ? *fuben_id : (Scene::Instance ? Scene::Instance->GetCurFbId() : 0); }
}  // namespace

bool BossData::IsPersonalBossFuBen(std::optional<int> fuben_id) const { return Has(personal_boss_fuben_ids, CurFb(fuben_id)); }

bool BossData::IsInQunXiongBossFuBen(std::optional<int> fuben_id) const { return Has(qun_xiong_fuben_ids, CurFb(fuben_id)); }
