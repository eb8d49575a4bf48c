/*
 * Turns the server's help records into complete rows for the list window, adding monster, scene
 * and entry data from the tables and from the boss model. The rows are rebuilt whole on each list
 * and do not follow later changes, so whether the role can help is as of the last list.
 */
#include "game/guild_help/guild_help_data.h"

#include <algorithm>

#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/server/guild_tables.h"
#include "config/server/relive_tables.h"
#include "game/bag/item_data.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

GuildHelpData::GuildHelpData() : Singleton(this, "[GuildHelpData] Attemp to create a singleton twice !") {}

int32_t GuildHelpData::OpenLevel() { return GuildAssistConfig ? GuildAssistConfig->openlevel : 0; }

bool GuildHelpData::isGuildHelpOpen() {
  return GuildAssistConfig && RoleData::Instance &&
         RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= GuildAssistConfig->openlevel;
}

GuildHelpReward GuildHelpData::GetDefReward() {
  GuildHelpReward r;
  // Falls back to item 0 when the award type has no virtual item.
  r.id = ItemData::GetVirtualItemId(kContributionAwardType).value_or(0);
  r.count = GuildAssistConfig ? GuildAssistConfig->defaultAssisGx : 0;
  return r;
}

void GuildHelpData::SetHelpList(const std::vector<GuildHelpItem>& records) {
  help_list_info_.clear();
  const int64_t me = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
  for (const GuildHelpItem& r : records) {
    if (r.time <= 0) continue;
    GuildHelpCall c;
    c.id = r.id;
    c.name = r.name;
    c.roleLevel = r.level;
    c.bossId = r.bossId;
    // me is 0 without role data, so the check for 0 keeps a record without an id from passing as
    // the role's own.
    c.isSelf = r.id != 0 && r.id == me;
    if (r.bossId > 0)
      if (const StdMonsterRow* m = BossData::GetStdMonster(r.bossId)) {
        c.monsterName = m->name;
        c.monsterLevel = m->level;
      }
    const BossData* boss = BossData::Instance;
    // Without the boss model the entry rule cannot be checked, and the call counts as open to the
    // role.
    c.isCanHelp = !boss || boss->IsCanEnterArea(r.sceneId);
    c.sceneId = r.sceneId;
    if (ConfigManager::Instance)
      if (auto scene = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(r.sceneId)) c.sceneName = scene->name;
    if (boss) {
      c.limitData = boss->GetAreaEnterCond(r.sceneId);
      if (const TeleportSceneRow* area = boss->GetAreaInfo(r.sceneId)) c.areaInfo = *area;
    }
    c.time = r.time;
    c.posX = r.posX;
    c.posY = r.posY;
    help_list_info_.push_back(std::move(c));
  }
  // Stable, so calls with equal times keep the message's order. Times 30, 0 and 10 leave 10 and
  // 30, the 0 having been dropped above.
  std::stable_sort(help_list_info_.begin(), help_list_info_.end(),
                   [](const GuildHelpCall& a, const GuildHelpCall& b) { return a.time < b.time; });
  if (help_list_info_.empty()) GuildHelpCtrl::HideHelpIcon();
}
