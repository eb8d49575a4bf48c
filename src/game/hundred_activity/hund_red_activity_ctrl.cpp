#include "game/hundred_activity/hund_red_activity_ctrl.h"

#include "protocol/hund_red_activity_msg.h"
#include "runtime/net/protocol_pool.h"

HundRedActivityCtrl::HundRedActivityCtrl()
    : Singleton(this, "[HundRedActivityCtrl] Attemp to create a singleton twice !") {}

void HundRedActivityCtrl::CSReqHunRedActInfo(int actType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSReqHunRedActInfo>();
  req.actType = actType;
  req.EncodeAndSend();
}

void HundRedActivityCtrl::CSHunRedActReq(int actType, std::optional<int> index, std::optional<int> grade) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSHunRedActReq>();
  req.actType = actType;
  req.index = index.value_or(0);
  req.grade = grade.value_or(0);
  req.EncodeAndSend();
}
