#include "game/cross_kill_boss/cross_kill_boss_data.h"

#include "config/server/fuben_activity_tables.h"
#include "runtime/models/scene.h"

namespace {
int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }
}  // namespace

bool CrossKillBossData::IsCrossKillBossFuBen(std::optional<int> scene_id) const {
  const int id = scene_id.value_or(CurrentScene());
  if (!DemonBossConfig) return false;
  for (const DemonBossRow& row : DemonBossConfig->bossList)
    if (row.sceneId == id) return true;
  return false;
}

int CrossKillBossData::GetMapLayer() const {
  if (!DemonBossConfig) return 1;
  const int id = CurrentScene();
  const auto& rows = DemonBossConfig->bossList;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].sceneId == id) return static_cast<int>(i) + 1;
  return 1;
}
