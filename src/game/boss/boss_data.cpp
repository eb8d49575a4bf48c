#include "game/boss/boss_data.h"

#include "config/core/config_manager.h"
#include "config/tables/further_tables.h"
#include "config/tables/table_paths.h"
#include "runtime/models/scene.h"

namespace {
template <class Table, class Rows, class Pred>
bool AnyRow(const TableGlobal<Table>& t, Rows Table::*rows, Pred pred) {
  return t && std::any_of((t.get()->*rows).begin(), (t.get()->*rows).end(), pred);
}
}  // namespace

bool BossData::IsWorldBossFuBen(int scene_id) const {
  return Has(world_boss_scene_ids, scene_id) ||
         AnyRow(NewWorldBossCfg, &NewWorldBossTable::bossList, [&](const WorldBossRow& r) { return r.sceneId == scene_id; });
}

bool BossData::IsShenShouBossFuBen(int scene_id) const {
  return Has(shen_shou_scene_ids, scene_id) || AnyRow(GodBeastBossConfig, &GodBeastBossTable::sceneList,
                                                      [&](const GodBeastSceneRow& r) { return r.sceneId == scene_id; });
}

bool BossData::IsTreasureBossFuBen(std::optional<int> scene_id) const {
  const int id = scene_id ? *scene_id : (Scene::Instance ? Scene::Instance->GetSceneId() : 0);
  return Has(treasure_boss_scene_ids, id) ||
         AnyRow(XunBaoBossConfig, &XunBaoBossTable::bossList, [&](const XunBaoBossRow& r) { return r.bossSceneId == id; });
}

bool BossData::IsCrossBossFuBen(int scene_id) const {
  return AnyRow(CrossBossConfig, &CrossBossTable::BossList, [&](const CrossBossRow& r) { return r.sceneId == scene_id; });
}

KeyedRows<int32_t, CrossBossRow> BossData::GetCrossBossMap(int scene_id) const {
  KeyedRows<int32_t, CrossBossRow> out;
  if (CrossBossConfig)
    for (const CrossBossRow& r : CrossBossConfig->BossList)
      if (r.sceneId == scene_id) out.insert_or_assign(r.bossId, r);
  return out;
}

double BossData::GetCrossBossRefreshTime(int boss_id) const {
  auto it = cross_boss_refresh_time_.find(boss_id);
  return it == cross_boss_refresh_time_.end() ? 0 : it->second;
}

std::shared_ptr<const MonsterCfg> BossData::GetMonsterCfg(int monster_id) {
  if (!ConfigManager::Instance) return nullptr;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kMonster).As<MonsterTable>();
  if (!table) return nullptr;
  auto it = table->monster_list.find(monster_id);
  if (it == table->monster_list.end()) return nullptr;
  return std::shared_ptr<const MonsterCfg>(table, &it->second);
}

namespace {
int CurFb(std::optional<int> fuben_id) { return fuben_id ? *fuben_id : (Scene::Instance ? Scene::Instance->GetCurFbId() : 0); }
}  // namespace

bool BossData::IsPersonalBossFuBen(std::optional<int> fuben_id) const { return Has(personal_boss_fuben_ids, CurFb(fuben_id)); }

bool BossData::IsInQunXiongBossFuBen(std::optional<int> fuben_id) const { return Has(qun_xiong_fuben_ids, CurFb(fuben_id)); }
