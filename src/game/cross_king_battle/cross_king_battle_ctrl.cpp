#include "game/cross_king_battle/cross_king_battle_ctrl.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "runtime/ui/role_head_cell.h"
#include "protocol/cross_msg.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

CrossKingBattleCtrl::CrossKingBattleCtrl()
    : Singleton(this, "[CrossKingBattleCtrl] Attemp to create a singleton twice !"),
      enter_exit_view_(std::make_unique<CrossKingBattleEnterExitCrossView>()) {}

CrossKingBattleCtrl::~CrossKingBattleCtrl() = default;

void CrossKingBattleCtrl::OpenEnterExitCrossView(int show_type) {
  // The cross-server windows close first (the common rules window has no view of its own here).
  if (ViewManager* vm = ViewManager::Instance) {
    vm->Close(ViewName::CrossKingBattle);
    if (show_type == kShowExit) vm->Close(ViewName::CrossKingBattleResult);
  }
  enter_exit_view_->SetShowType(show_type);
  enter_exit_view_->Open();
  Log("[CrossKingBattleCtrl] transfer screen open (type ", show_type, ")");
}

void CrossKingBattleCtrl::CloseEnterExitCrossView() {
  if (enter_exit_view_->IsOpen()) enter_exit_view_->Close();
}

bool CrossKingBattleCtrl::IsInKingBattleScene() const {
  return king_battle_scene_id != 0 && Scene::Instance && Scene::Instance->GetSceneId() == king_battle_scene_id;
}

bool CrossKingBattleCtrl::IsIn3v3Scene() const {
  return Scene::Instance && Scene::Instance->GetSceneId() == k3v3SceneId;
}

bool CrossKingBattleCtrl::IsMarsFightRest() const {
  return SceneCtrlEntry::GetSceneType() == k1v1ArenaSceneType || cross_server_state == CrossServerState::CrossTower;
}

void CrossKingBattleCtrl::SendCrossKingBattleReq(int op_type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCrossKingBattleReq>();
  req.opType = op_type;
  req.index = index;
  req.EncodeAndSend();
}

void CrossKingBattleCtrl::StopOffLineTime() {
  // The other role's head in the HUD stops showing offline.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->view)
    if (MainuiHeadBar* bar = MainuiCtrl::Instance->view->GetHeadbar())
      if (RoleHeadCell* head = bar->OtherRoleCell()) head->SetGrey(false);
}
