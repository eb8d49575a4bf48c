/*
 * Fills the soul stone request taken from the protocol pool and sends it; without a pool nothing
 * is sent.
 */
#include "game/wing_new/wing_ctrl.h"

#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

void WingCtrl::SendAddWingHunshiReq(int item_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSAddWingHunshiReq>();
  req.item_id = item_id;
  req.EncodeAndSend();
}
