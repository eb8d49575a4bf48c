#include "game/boss/boss_ctrl.h"

#include "protocol/map_msg.h"

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {}

void BossCtrl::ReqWorldBossBack() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSWorldBossBackReq>().EncodeAndSend();
}
