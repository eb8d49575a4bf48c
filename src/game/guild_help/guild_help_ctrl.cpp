#include "game/guild_help/guild_help_ctrl.h"

#include <algorithm>

#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"

GuildHelpCtrl::GuildHelpCtrl() : Singleton(this, "[GuildHelpCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&GuildHelpCtrl::OnGuildHelpInfo);
}

bool GuildHelpCtrl::IsGuildHelpOpen() {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= openlevel;
}

bool GuildHelpCtrl::IsShowGuildHelpBtn(int monster_id, const SceneObj* target) {
  if (!IsGuildHelpOpen() || !Scene::Instance) return false;
  auto has = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
  const int fb = Scene::Instance->GetCurFbId();
  if (fb > 0 && has(help_fuben_ids, fb)) return true;
  if (fb <= 0 && target && target->IsHuDun() && monster_id != 631 && monster_id != 633) return true;
  return has(boss_scene_ids, Scene::Instance->GetSceneId());
}

void GuildHelpCtrl::CSGuildReq(int type, int id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGuildHelpReq>();
  req.opType = type;
  req.id = id;
  req.EncodeAndSend();
}

void GuildHelpCtrl::OnGuildHelpInfo(const SCGuildHelpInfo& msg) {
  if (msg.type == 1) {
    if (hud.ShowHelpIconEffect) hud.ShowHelpIconEffect();
    return;
  }
  help_list_ = msg.list;
  if (help_list_.empty())
    if (hud.HideHelpIconEffect) hud.HideHelpIconEffect();
}
