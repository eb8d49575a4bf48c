// FubenCtrl's team-dungeon part: its message registration.
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_msg.h"

void FubenCtrl::RegisterAllTeamFubenProtocals() {
  RegisterProtocol<CSMyTeamFubenInfoAsk>();
  RegisterProtocol<CSTeamFubenKickOutAsk>();
  RegisterProtocol<CSExitTeamFubenAsk>();
  RegisterProtocol(&FubenCtrl::OnNotYetHandled<SCMyTeamFuBenInfo>);
}
