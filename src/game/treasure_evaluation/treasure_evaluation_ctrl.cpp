/*
 * Asks the server for records out of the activity storage and takes in the storage message that
 * replaces the local list.
 */
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"

#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/treasure_evaluation_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

TreasureEvaluationCtrl::TreasureEvaluationCtrl()
    : Singleton(this, "[TreasureEvaluationCtrl] Attemp to create a singleton twice !") {
  // Registration is tried only here, so the protocol pool and the network must exist before this
  // controller is made.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&TreasureEvaluationCtrl::OnEvaluationStorageInfo);
}

void TreasureEvaluationCtrl::CSEvaluationStorageGet(int op, int store_class) {
  if (!ProtocolPool::Instance) return;
  // The leading :: picks the message type; inside the class the bare name means this method.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSEvaluationStorageGet>();
  req.op = op;
  req.store_class = store_class;
  req.EncodeAndSend();
}

void TreasureEvaluationCtrl::OnEvaluationStorageInfo(const SCEvaluationStorageInfo& msg) {
  // Stored first, because the recount below reads this list.
  data->SetStorageList(msg.storage_list);
  // The heaven windows follow the storage through this recount (its count redraws them).
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HeavenTreasure);
  if (HeavenTreasureCtrl::Instance) HeavenTreasureCtrl::Instance->StoreGate().Answered();
}
