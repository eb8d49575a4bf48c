#include "game/xianjian/xianjian_ctrl.h"

#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

XianjianCtrl::XianjianCtrl() : Singleton(this, "[XianjianCtrl] Attemp to create a singleton twice !") {}

void XianjianCtrl::CSXianjianEquipOn(int op_type, int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSXianjianEquipOn>();
  req.op_type = op_type;
  req.series = series;
  req.EncodeAndSend();
}
