#include "game/guild_help/guild_help_ctrl.h"

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "runtime/models/role_data.h"
#include "runtime/net/protocol_pool.h"

namespace {
MainuiChat* HudChat() {
  return MainuiCtrl::Instance && MainuiCtrl::Instance->GetView() ? MainuiCtrl::Instance->GetView()->GetChat() : nullptr;
}
}  // namespace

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
    if (MainuiChat* chat = HudChat()) chat->ShowHelpIconEffect();
    return;
  }
  help_list_ = msg.list;
  if (help_list_.empty())
    if (MainuiChat* chat = HudChat()) chat->HideHelpIconEffect();
}
