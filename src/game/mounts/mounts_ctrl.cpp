#include "game/mounts/mounts_ctrl.h"

#include "protocol/mars_msg.h"
#include "runtime/net/protocol_pool.h"

MountsCtrl::MountsCtrl()
    : Singleton(this, "[MountsCtrl] Attemp to create a singleton twice !"), data(std::make_unique<MountsData>()) {}

MountsCtrl::~MountsCtrl() = default;

void MountsCtrl::SendTakeOnRideEquip(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTakeOnRideEquip>();
  req.nSeries = series;
  req.EncodeAndSend();
}
