#include "game/fuben/fuben_data.h"

#include "config/core/config_global.h"
#include "game/boss/boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"

bool FubenData::IsInGuaJiMap() const {
  if (!Scene::Instance || guaji_map_scene_id == 0) return false;
  return Scene::Instance->GetSceneId() == guaji_map_scene_id && Scene::Instance->GetCurFbId() == guaji_map_fuben_id;
}

bool FubenData::IsInHideHeadIconScene(std::optional<int> scene_id) const {
  const int cur = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const int id = scene_id.value_or(cur);
  if (guaji_map_scene_id != 0 && id == guaji_map_scene_id && Scene::Instance &&
      Scene::Instance->GetCurFbId() == guaji_map_fuben_id)
    return true;
  if (BossCtrl::Instance) {
    const BossData& b = *BossCtrl::Instance->data;
    if (b.IsWorldBossFuBen(id) || b.IsShenShouBossFuBen(id) || b.IsTreasureBossFuBen(id)) return true;
  }
  if (CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen(id)) return true;
  auto sp = Config.MainViewSpHandleSceneId.find(id);
  return sp != Config.MainViewSpHandleSceneId.end() && sp->second;
}

bool FubenData::IsMibaoMonster(int monster_id) const {
  for (int id : mibao_box_monster_ids)
    if (id == monster_id) return true;
  return false;
}

void FubenData::SetBattleBossInfo(int monster_id, BattleBossInfo info) {
  battle_boss_info_[monster_id] = info;
  GlobalEventSystem::Fire(OtherEventType::BOSSEVENT_CHANGE);
}

std::pair<bool, std::vector<int>> FubenData::GetIsInCrossBattleCamp() const {
  if (!Scene::Instance || camp_battle_scene_id == 0 || Scene::Instance->GetSceneId() != camp_battle_scene_id)
    return {false, {}};
  return {true, camp_battle_boss_ids};
}

void FubenData::ClearBattleBossInfo() {
  if (GetIsInCrossBattleCamp().first) return;
  // The return-to-city cell belongs to the battle camp only.
  if (MainuiCtrl::Instance)
    if (MainuiView* hud = MainuiCtrl::Instance->GetView())
      if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->SetHuiChengCellVisible(false);
  battle_boss_info_.clear();
}
