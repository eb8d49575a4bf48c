/*
 * Links the level reward packs' model to the network, the reminder and the windows. A server
 * message is stored in the model first and then runs the shared refresh; a change of the role's
 * level runs the same refresh with the stored data. A claim only sends a request, so the pack's
 * state changes when a later message brings new flags.
 */
#include "game/god_packet/god_packet_ctrl.h"

#include "game/god_packet/god_packet_view.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

GodPacketCtrl::GodPacketCtrl()
    : Singleton(this, "[GodPacketCtrl]:Attempt to create singleton twice!"), view_(std::make_unique<GodPacketView>()) {
  RegisterProtocol(&GodPacketCtrl::OnPacketInfo);
  RegisterProtocol<CSGetGodPacketReward>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); }, RemindName::TianYuShenJia);
    rm->SetRemindGroup(RemindGroupName::TianYuShenJiaGroup, {RemindName::TianYuShenJia});
  }
  if (RoleData::Instance)
    attr_handle_ = RoleData::Instance->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) {
      // Other attributes are ignored, since the level alone among them decides which packs can be
      // claimed.
      if (key == OBJ_ATTR::CREATURE_LEVEL) MailDataChangeCallBack();
    });
}

GodPacketCtrl::~GodPacketCtrl() {
  // The callbacks registered in the constructor capture this, so they are withdrawn before the
  // object goes. A zero handle means no subscription was made.
  if (RoleData::Instance && attr_handle_) RoleData::Instance->UnNotifyAttrChange(attr_handle_);
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::TianYuShenJia);
  if (view_) view_->DeleteMe();
  view_.reset();
}

void GodPacketCtrl::OnPacketInfo(const SCGodPacketInfo& msg) {
  data->SetPacketData(msg);
  MailDataChangeCallBack();
}

void GodPacketCtrl::MailDataChangeCallBack() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::TianYuShenJia);
  if (ViewManager* vm = ViewManager::Instance) {
    vm->FlushView(ViewName::GodPacket, 0, "all");
    vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}

void GodPacketCtrl::SendRewardReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetGodPacketReward>();
  req.index = index;
  req.EncodeAndSend();
}

int GodPacketCtrl::GetRemindNum(const std::string& remind_name) const {
  // Counts 0 or 1: several claimable packs still give 1.
  return remind_name == RemindName::TianYuShenJia && GetIsCanGet() ? 1 : 0;
}
