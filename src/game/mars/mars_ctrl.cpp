#include "game/mars/mars_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/mars_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

MarsCtrl::MarsCtrl()
    : Singleton(this, "[MarsCtrl] Attemp to create a singleton twice !"), data(std::make_unique<MarsData>()) {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MarsCtrl::OnMarsList);
    RegisterProtocol(&MarsCtrl::OnMarsUpdate);
  }
}

MarsCtrl::~MarsCtrl() = default;

void MarsCtrl::SendMarsOperate(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMarsOperate>();
  req.opType = op_type;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsSatte() {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = 0;
  req.EncodeAndSend();
}

void MarsCtrl::SetMarsState(int mars_id, int /*state*/) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = mars_id - 1;
  req.EncodeAndSend();
}

void MarsCtrl::SendZhanlingSkillUse() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSMarsSkillUse>().EncodeAndSend();
}

void MarsCtrl::FlushHud() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_mar_icon");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void MarsCtrl::OnMarsList(const SCMarsList& msg) {
  data->SetMarsList(msg);
  FlushHud();
}

void MarsCtrl::OnMarsUpdate(const SCMarsUpdate& msg) {
  data->UpdateMars(msg);
  FlushHud();
}
