#include "game/mars/mars_ctrl.h"

#include "protocol/mars_msg.h"
#include "runtime/net/protocol_pool.h"

MarsCtrl::MarsCtrl() : Singleton(this, "[MarsCtrl] Attemp to create a singleton twice !") {}

void MarsCtrl::SendMarsOperate(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMarsOperate>();
  req.opType = op_type;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsSatte() {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = 0;
  req.EncodeAndSend();
}

void MarsCtrl::SetMarsState(int mars_id, int /*state*/) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = mars_id - 1;
  req.EncodeAndSend();
}

void MarsCtrl::SendZhanlingSkillUse() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSMarsSkillUse>().EncodeAndSend();
}
