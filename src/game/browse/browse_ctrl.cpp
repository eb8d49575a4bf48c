#include "game/browse/browse_ctrl.h"

#include <algorithm>

#include "base/log.h"

BrowseCtrl::BrowseCtrl() : Singleton(this, "[BrowseCtrl] Attemp to create a singleton twice !") {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&BrowseCtrl::OnOtherRoleEquipList);
  RegisterProtocol(&BrowseCtrl::OnOutlineRoleEquipList);
}

void BrowseCtrl::BrowRoleInfo(const std::string& role_name, int64_t role_id, const RoleInfoCallback& callback) {
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSGetOtherOneEquipInfo>();
    req.role_name = role_name;
    req.role_id = role_id;
    req.EncodeAndSend();
  }
  if (!callback) return;
  const bool waits = std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.callback == callback; });
  if (!waits) waiting_.push_back({role_name, callback});
}

void BrowseCtrl::OnOtherRoleEquipList(const SCOtherRoleEquipList& msg) { Answer(msg.vo, true); }
void BrowseCtrl::OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg) { Answer(msg.vo, false); }

void BrowseCtrl::Answer(OtherRoleVo vo, bool is_online) {
  if (vo.name.empty()) {
    Log("[BrowseCtrl] role information without a name ignored");
    return;
  }
  vo.is_online = is_online;
  data->SetRoleInfo(vo);
  // Taken out first: a callback may ask again (a partner list refresh does) and must wait for
  // the next answer, not be called by this one.
  std::vector<RoleInfoCallback> due;
  std::erase_if(waiting_, [&](const Waiting& w) {
    if (w.name != vo.name) return false;
    due.push_back(w.callback);
    return true;
  });
  for (const RoleInfoCallback& cb : due)
    if (*cb) (*cb)(vo);
}
