/*
 * Passes each worn-set message to the model and then has the mount window redraw its sword tab,
 * which a change of the role's current mount also triggers.
 */
#include "game/xianjian/xianjian_ctrl.h"

#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"

namespace {

void FlushTab() {
  if (ZQMountCtrl::Instance) ZQMountCtrl::Instance->FlushXianjian();
}

}  // namespace

XianjianCtrl::XianjianCtrl()
    : Singleton(this, "[XianjianCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<XianjianData>()) {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&XianjianCtrl::OnXianjianEquipInfo);
  // The callback captures this, so it must not outlive the controller; the shared pointer is kept
  // as the handle for unregistering it.
  role_data_event_ =
      std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(key); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_data_event_);
}

XianjianCtrl::~XianjianCtrl() {
  // Unregistered before the model is released, so no attribute change arrives during teardown.
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(role_data_event_);
  data_.reset();
}

void XianjianCtrl::CSXianjianEquipOn(int op_type, int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSXianjianEquipOn>();
  req.op_type = op_type;
  req.series = series;
  req.EncodeAndSend();
}

void XianjianCtrl::OnXianjianEquipInfo(const SCXianjianEquipInfo& msg) {
  // Stored first, so that the redraw reads the new set.
  data_->SetEquipInfo(msg);
  FlushTab();
}

void XianjianCtrl::RoleDataChangeCallback(OBJ_ATTR key) {
  if (key == OBJ_ATTR::ACTOR_DEFAULT_RIDE) FlushTab();
}
