#include "game/guild_help/guild_help_ctrl.h"

#include "runtime/models/role_data.h"
#include "runtime/net/protocol_pool.h"

GuildHelpCtrl::GuildHelpCtrl() : Singleton(this, "[GuildHelpCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&GuildHelpCtrl::OnGuildHelpInfo);
}

bool GuildHelpCtrl::IsGuildHelpOpen() {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= openlevel;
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
