#include "game/military_turntable/military_turntable_ctrl.h"

#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/military_turntable/military_turntable_view.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

MilitaryTurntableCtrl::MilitaryTurntableCtrl()
    : Singleton(this, "[MilitaryTurntableCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<MilitaryTurntableData>()),
      view_(std::make_unique<MilitaryTurntableView>()) {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&MilitaryTurntableCtrl::OnSCMilitaryTurntableInfo);
}

MilitaryTurntableCtrl::~MilitaryTurntableCtrl() {
  view_.reset();
  data.reset();
}

void MilitaryTurntableCtrl::CSMilitrayTurntableReq(int n_type, int n_param) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSMilitrayTurntableReq>();
  req.nType = n_type;
  req.nParam1 = n_param;
  req.EncodeAndSend();
}

void MilitaryTurntableCtrl::OnSCMilitaryTurntableInfo(const SCMilitaryTurntableInfo& msg) {
  if (msg.nOpType == TURNTABLE_OP_TYPE::REQ_INFO) {
    const bool claim_out = data->GetTurntableOpType() == TURNTABLE_OP_TYPE::REQ_REWARD;
    data->SetMilitaryInfo(msg);
    view_->Flush(0, "all");
    if (!data->GetRewardList().empty() || claim_out) data->SetTurntableOpTyep(TURNTABLE_OP_TYPE::REQ_INFO);
  } else if (msg.nOpType == TURNTABLE_OP_TYPE::REQ_TURNING) {
    data->SetRewardLibID(msg.nRewardLibID.value_or(0));
    data->SetRewardPos(msg.nRewardPos.value_or(0));
    view_->Flush(0, "turntable");
  }
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossKingMilitaryView);
  CrossKingBattleView* arena = CrossKingBattleCtrl::Instance ? CrossKingBattleCtrl::Instance->GetView() : nullptr;
  if (arena && arena->IsOpen()) arena->Flush(TabIndex::cross_military_rank, "all");
}
