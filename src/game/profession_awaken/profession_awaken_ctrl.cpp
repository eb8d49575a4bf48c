/*
 * Sends awakening task requests through the shared protocol pool; without a pool the request is
 * dropped silently.
 */
#include "game/profession_awaken/profession_awaken_ctrl.h"

#include "protocol/profession_awaken_msg.h"
#include "runtime/net/protocol_pool.h"

ProfessionAwakenCtrl::ProfessionAwakenCtrl()
    : Singleton(this, "[ProfessionAwakenCtrl] Attemp to create a singleton twice !") {}

void ProfessionAwakenCtrl::CSAwakenTaskReq(int op, int index) {
  if (!ProtocolPool::Instance) return;
  // The leading :: is needed because this method has the same name as the message type and hides
  // it here.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSAwakenTaskReq>();
  req.op = op;
  req.index = index;
  req.EncodeAndSend();
}
