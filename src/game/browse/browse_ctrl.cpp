#include "game/browse/browse_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "game/browse/browse_view.h"
#include "game/common/equip_tip.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

BrowseCtrl::BrowseCtrl() : Singleton(this, "[BrowseCtrl] Attemp to create a singleton twice !") {
  browse_view = std::make_unique<BrowseView>();
  // Another player's piece is only looked at: its tip offers no button.
  if (ItemTipService::Instance) ItemTipService::Instance->SetFromButtons(EquipTip::FROM_OTHER_ROLE, {});
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&BrowseCtrl::OnOtherRoleEquipList);
  RegisterProtocol(&BrowseCtrl::OnOutlineRoleEquipList);
}

BrowseCtrl::~BrowseCtrl() {
  if (browse_view) browse_view->DeleteMe();
}

void BrowseCtrl::SendGetOtherOneEquipInfo(const std::string& role_name, int64_t role_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetOtherOneEquipInfo>();
  req.role_name = role_name;
  req.role_id = role_id;
  req.EncodeAndSend();
}

void BrowseCtrl::DropGoneOwners() {
  std::erase_if(request_callback_list, [](const Request& r) { return r.Gone(); });
}

void BrowseCtrl::BrowRoleInfo(const std::string& role_name, int64_t role_id, const RoleInfoCallback& callback,
                              OwnerToken owner) {
  SendGetOtherOneEquipInfo(role_name, role_id);
  DropGoneOwners();
  if (!callback) return;
  const bool waits = std::any_of(request_callback_list.begin(), request_callback_list.end(),
                                 [&](const Request& r) { return r.callback == callback; });
  if (waits) return;
  // A token that was never set reads as expired: tell it from a live one by whether it was given.
  const bool owned = !owner.expired() || owner.owner_before(OwnerToken{}) || OwnerToken{}.owner_before(owner);
  if (owned && owner.expired()) return;  // the owner is gone already
  request_callback_list.push_back({role_name, callback, std::move(owner), owned});
}

void BrowseCtrl::OpenBrowseView(const std::string& role_name) {
  if (role_name.empty()) {
    Log("[BrowseCtrl] no role name to look up");
    return;
  }
  open_owner_ = std::make_shared<int>(0);
  auto open = std::make_shared<RoleInfoFn>([this](const OtherRoleVo&) {
    if (browse_view) browse_view->Open();
  });
  BrowRoleInfo(role_name, 0, open, open_owner_);
}

void BrowseCtrl::OnFlushView() {
  if (browse_view && browse_view->IsOpen()) browse_view->Flush();
}

void BrowseCtrl::OnOtherRoleEquipList(const SCOtherRoleEquipList& msg) { Answer(msg.vo, true); }
void BrowseCtrl::OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg) { Answer(msg.vo, false); }

void BrowseCtrl::Answer(const OtherRoleVo& vo, bool is_online) {
  if (vo.name.empty()) {
    Log("[BrowseCtrl] role information without a name ignored");
    return;
  }
  OtherRoleVo record = vo;
  record.is_online = is_online;
  browse_data->SetRoleInfo(std::move(record));
  RoleInfoReqCallBack(browse_data->GetRoleInfo());
}

void BrowseCtrl::RoleInfoReqCallBack(const OtherRoleVo& vo) {
  DropGoneOwners();
  // Walked over a snapshot, last entry first: what a callback registers waits for the next
  // answer. Each entry leaves the list before it is called, so it may ask again.
  const std::vector<Request> snapshot = request_callback_list;
  // The name is copied: a callback may look someone else up, and the record it reads is the model's.
  const std::string name = vo.name;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (it->role_name != name) continue;
    auto live = std::find_if(request_callback_list.begin(), request_callback_list.end(), [&](const Request& r) {
      return r.callback == it->callback && r.role_name == it->role_name;
    });
    if (live == request_callback_list.end()) continue;
    request_callback_list.erase(live);
    if (it->Gone() || !*it->callback) continue;
    (*it->callback)(browse_data->GetRoleInfo());
  }
}
