/*
 * Sends the equip-look request through the pooled message, passing op_type and pos on as given;
 * without a protocol pool the call does nothing.
 */
#include "game/role_show_setting/role_show_setting_ctrl.h"

#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

RoleShowSettingCtrl::RoleShowSettingCtrl()
    : Singleton(this, "[RoleShowSettingCtrl] Attemp to create a singleton twice !") {}

void RoleShowSettingCtrl::ReqGmTuLongEquip(int op_type, int pos) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGmTuLongEquipReq>();
  req.op_type = op_type;
  req.pos = pos;
  req.EncodeAndSend();
}
