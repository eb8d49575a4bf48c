/*
 * Sends the dungeon's operation requests and passes level results on to the dungeon model and
 * controller.
 */
#include "game/strenfth_fb/strenfth_fb_ctrl.h"

#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "protocol/fuben_msg.h"
#include "runtime/net/protocol_pool.h"

StrenfthFbCtrl::StrenfthFbCtrl() : Singleton(this, "[StrenfthFbCtrl] Attemp to create a singleton twice !") {
  // The request is registered by type alone, with no handler, since this class just sends it.
  RegisterProtocol<CSBraveMakingBreakthroughReq>();
  RegisterProtocol(&StrenfthFbCtrl::OnStrengthFbResult);
}

void StrenfthFbCtrl::SendBraveMakingBreakthroughReq(int op) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBraveMakingBreakthroughReq>();
  req.op = op;
  req.EncodeAndSend();
}

// The model takes every result first, so the result window opens on current data. Results other
// than the three final ones stop at the model.
void StrenfthFbCtrl::OnStrengthFbResult(const SCStrengthFbResult& msg) {
  if (FubenData::Instance) FubenData::Instance->SetStrengthFbResult(msg.result);
  const bool final = msg.result == STRENFTH_FB_STATE::ALL_SUCCESS || msg.result == STRENFTH_FB_STATE::DEATH_FAIL ||
                     msg.result == STRENFTH_FB_STATE::OVERTIME_FAIL;
  if (final && FubenCtrl::Instance) FubenCtrl::Instance->OpenStrengthRV();
}
