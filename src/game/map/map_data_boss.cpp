// MapData's completion of a cross-server boss scene's list: it needs the boss model, which lives
// with the features, so it is defined here beside the map controller.
#include "config/tables/further_tables.h"
#include "core/map_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/scene.h"

void MapData::BossDeathRefresh(std::vector<MapBossEntry>& list) {
  if (!BossCtrl::Instance || !Scene::Instance) return;
  const BossData& boss = *BossCtrl::Instance->data;
  const int scene_id = Scene::Instance->GetSceneId();
  if (!boss.IsCrossBossFuBen(scene_id)) return;
  KeyedRows<int32_t, CrossBossRow> left = boss.GetCrossBossMap(scene_id);
  const double now = TimeCtrl::GetServerMiniTime();
  for (MapBossEntry& e : list) {
    if (!left.count(e.bossId)) continue;
    const double t = boss.GetCrossBossRefreshTime(e.bossId);
    if (t > now) e.refreshTime = t;
    left.erase(e.bossId);
  }
  // Bosses of the scene that the server's list lacks: dead ones still waiting for their refresh.
  for (const auto& [boss_id, row] : left) {
    const double t = boss.GetCrossBossRefreshTime(boss_id);
    if (t <= now) continue;
    MapBossEntry e;
    e.bossId = boss_id;
    e.x = row.pos.size() > 0 ? row.pos[0] : 0;
    e.y = row.pos.size() > 1 ? row.pos[1] : 0;
    if (auto cfg = BossData::GetMonsterCfg(boss_id)) e.bossName = cfg->name;
    e.refreshTime = t;
    list.push_back(std::move(e));
  }
}
