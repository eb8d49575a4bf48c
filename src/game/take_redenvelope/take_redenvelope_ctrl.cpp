/*
 * Sends the red-packet request, or nothing when there is no protocol pool.
 */
#include "game/take_redenvelope/take_redenvelope_ctrl.h"

#include "protocol/recharge_activity_msg.h"
#include "runtime/net/protocol_pool.h"

void TakeRedenvelopeCtrl::CSRedPacketReq(int32_t op_type) {
  if (!ProtocolPool::Instance) return;
  // The leading :: picks the message type; inside this method the bare name means the method
  // itself.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSRedPacketReq>();
  req.opType = op_type;
  req.EncodeAndSend();
}
