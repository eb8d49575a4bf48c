#include "game/role/role_ctrl.h"

#include "base/log.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"

RoleCtrl::RoleCtrl() : Singleton(this, "[RoleCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&RoleCtrl::OnMainRoleInfo);
}

void RoleCtrl::OnMainRoleInfo(const SCMainRoleInfo& msg) {
  if (!GameVoManager::Instance) return;
  MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  if (vo.role_id != msg.role_id) GameVoManager::Instance->ResetMainRoleVo();
  vo.role_id = msg.role_id;
  vo.obj_id = msg.obj_id;
  vo.name = msg.name;
  vo.scene_id = msg.scene_id;
  vo.pos_x = msg.pos_x;
  vo.pos_y = msg.pos_y;
  GameVoManager::Instance->GetUserVo().scene_id = msg.scene_id;
  Log("[RoleCtrl] main role ", msg.role_id, " in scene ", msg.scene_id);
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
}
