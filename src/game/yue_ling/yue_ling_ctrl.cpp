/*
 * Takes the tower's floor message and stores its floor in the model, which other features then
 * read.
 */
#include "game/yue_ling/yue_ling_ctrl.h"

#include "base/log.h"
#include "protocol/yue_ling_msg.h"
#include "runtime/net/protocol_pool.h"

// Without a protocol pool or a net object no handler is registered, and the floor stays at its
// starting 0.
YueLingCtrl::YueLingCtrl() : Singleton(this, "[YueLingCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&YueLingCtrl::OnSCYueLingTowerInfo);
}

void YueLingCtrl::OnSCYueLingTowerInfo(const SCYueLingTowerInfo& msg) {
  // 0 is a valid floor and passes; after floor 12, a message with -1 leaves 12.
  if (msg.curr_floor < 0) {
    Log("[YueLingCtrl] SCYueLingTowerInfo floor ", msg.curr_floor, " is below 0; the floor stays ", data_->GetCurrTowerFloor());
    return;
  }
  data_->SetCurrTowerFloor(msg.curr_floor);
}

void YueLingCtrl::SetYueLingGoTo() { DebugLog("[YueLingCtrl] SetYueLingGoTo: the tower's entry request is not known yet"); }
