#include "game/chop_kill/chop_kill_ctrl.h"

#include "config/server/common_def.h"
#include "game/martial_convention/martial_convention_data.h"
#include "protocol/chop_kill_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

ChopKillCtrl::ChopKillCtrl() : Singleton(this, "[ChopKillCtrl]:Attempt to create singleton twice!") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ChopKillCtrl::OnSCOpResult);
}

void ChopKillCtrl::OnSCOpResult(const SCOpResult& msg) {
  switch (msg.opType) {
    case OpTypeResult::Cross1v1Eliminate:
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MartialConventionSys);
      break;
    default:
      break;
  }
}
