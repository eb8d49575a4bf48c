// FubenCtrl's team-dungeon part: the player's dungeon team from the server into the model and
// the team window, and the three team requests.
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_msg.h"
#include "runtime/view/view_manager.h"

void FubenCtrl::RegisterAllTeamFubenProtocals() {
  RegisterProtocol<CSMyTeamFubenInfoAsk>();
  RegisterProtocol<CSTeamFubenKickOutAsk>();
  RegisterProtocol<CSExitTeamFubenAsk>();
  RegisterProtocol(&FubenCtrl::OnMyTeamFuBenInfo);
}

void FubenCtrl::OnMyTeamFuBenInfo(const SCMyTeamFuBenInfo& msg) {
  data->SetMyTeamFubenList(msg.myTeamFuben_list);
  if (!ViewManager::Instance) return;
  // A team without members has nothing to show: the window closes itself.
  const char* key = msg.myTeamFuben_list.memberInfo.empty() ? "close_team_fuben_info" : "update_team_fuben_info";
  ViewManager::Instance->FlushView(ViewName::TeamFubenTeamInfoView, 0, key);
}

void FubenCtrl::OnMyTeamFubenInfoAsk() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSMyTeamFubenInfoAsk>().EncodeAndSend();
}

void FubenCtrl::OnTeamFubenKickOutAsk(int team_id, int64_t actor_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTeamFubenKickOutAsk>();
  req.teamId = team_id;
  req.actorId = actor_id;
  req.EncodeAndSend();
}

void FubenCtrl::OnExitTeamFubenAsk() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSExitTeamFubenAsk>().EncodeAndSend();
}
