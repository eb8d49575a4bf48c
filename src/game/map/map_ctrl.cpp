#include "game/map/map_ctrl.h"

#include "protocol/map_msg.h"
#include "runtime/net/protocol_pool.h"

MapCtrl::MapCtrl() : Singleton(this, "[MapCtrl] attempt to create singleton twice!") {
  RegisterProtocol<CSCommonTelePort>();
}

void MapCtrl::FlyTo(TelePort transmit_type, int value1, int value2, int value3) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCommonTelePort>();
  req.transmit_type = static_cast<int>(transmit_type);
  req.param_value_1 = value1;
  req.param_value_2 = value2;
  req.param_value_3 = value3;
  req.EncodeAndSend();
}
