#include "game/three_countries/three_countries_ctrl.h"

#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

ThreeCountriesCtrl::ThreeCountriesCtrl()
    : Singleton(this, "[ThreeCountriesCtrl] Attemp to create a singleton twice !") {}

void ThreeCountriesCtrl::CSThreeCountriesReq(int op_type, int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSThreeCountriesReq>();
  req.op_type = op_type;
  req.series = series;
  req.EncodeAndSend();
}
