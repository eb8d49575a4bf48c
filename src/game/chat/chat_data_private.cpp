// ChatData: the private tab's partners, the private chat objects and the HUD's unread private
// lines.
#include <algorithm>

#include "base/log.h"
#include "game/browse/browse_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

// Keeps two separate stores: a list of private partners, filled from role info answers, and chat
// objects held both in an ordered list and in a map by role id. AddPrivateRole only asks; its
// callback makes the entry after removing one of the same name, so a repeated partner moves to the
// front instead of appearing twice. UpdateOnLine sends the listed names through the same path. The
// object list and the map must change together, since lookups by index read one and lookups by id
// the other.
void ChatData::AddPrivateRole(const std::string& name, bool open) {
  if (!BrowseCtrl::Instance) return;
  // A fresh handle per call: each asking waits for its own answer.
  std::weak_ptr<int> alive = alive_;
  auto callback = std::make_shared<BrowseCtrl::RoleInfoFn>([this, alive, open](const OtherRoleVo& vo) {
    if (alive.expired()) return;
    PrivateRole role;
    role.name = vo.name;
    role.sex = vo.sex;
    role.job = vo.prof;
    role.guild_name = vo.guild_name;
    role.is_online = vo.is_online;
    RemovePrivateRole(role.name);
    private_roles_.insert(private_roles_.begin(), role);
    if (!ViewManager::Instance) return;
    if (open) ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Private);
    ViewManager::Instance->FlushView(ViewName::Chat);
    ViewManager::Instance->FlushView(ViewName::Chat, ChatViewIndex::Private, "add_private",
                                     ViewValue::Map({{"name", role.name}}));
  });
  BrowseCtrl::Instance->BrowRoleInfo(name, 0, callback, alive_);
}

// Erasing the first match is enough, because AddPrivateRole removes a name before it inserts it.
// An unknown name changes nothing.
void ChatData::RemovePrivateRole(const std::string& name) {
  auto it = std::find_if(private_roles_.begin(), private_roles_.end(), [&](const PrivateRole& r) { return r.name == name; });
  if (it != private_roles_.end()) private_roles_.erase(it);
}

void ChatData::UpdateOnLine() {
  // Copied: the answers reorder the list.
  std::vector<std::string> names;
  for (const PrivateRole& r : private_roles_) names.push_back(r.name);
  // Each answer is put at the front, so answers for A and then B leave B ahead of A.
  for (const std::string& n : names) AddPrivateRole(n);
}

void ChatData::AddPrivateObj(int64_t role_id, const PrivateChatObjPtr& obj) {
  // The first object stored for an id stays; a later one for the same id is ignored.
  if (!obj || private_obj_map_.count(role_id)) return;
  private_obj_map_[role_id] = obj;
  private_objs_.push_back(obj);
}

void ChatData::RemovePrivateObj(const PrivateChatObjPtr& obj) {
  if (!obj) return;
  auto it = private_obj_map_.find(obj->role_id);
  if (it == private_obj_map_.end()) return;
  std::erase(private_objs_, it->second);
  private_obj_map_.erase(it);
}

void ChatData::RemovePrivateObjByIndex(int index) {
  if (index < 1 || index > GetPrivateObjCount()) return;
  // This copy keeps the object at hand for the map search after its list slot is erased.
  const PrivateChatObjPtr obj = private_objs_[index - 1];
  private_objs_.erase(private_objs_.begin() + (index - 1));
  std::erase_if(private_obj_map_, [&](const auto& entry) { return entry.second == obj; });
}

PrivateChatObjPtr ChatData::GetPrivateObjByIndex(int index) const {
  if (index < 1 || index > GetPrivateObjCount()) return nullptr;
  return private_objs_[index - 1];
}

PrivateChatObjPtr ChatData::GetPrivateObjByRoleId(int64_t role_id) const {
  auto it = private_obj_map_.find(role_id);
  return it == private_obj_map_.end() ? nullptr : it->second;
}

// Positions count from 1, and 0 means no object; GetPrivateObjByIndex turns 0 into null.
int ChatData::GetPrivateIndex(int64_t role_id) const {
  const PrivateChatObjPtr obj = GetPrivateObjByRoleId(role_id);
  if (!obj) return 0;
  auto it = std::find(private_objs_.begin(), private_objs_.end(), obj);
  return it == private_objs_.end() ? 0 : static_cast<int>(it - private_objs_.begin()) + 1;
}

void ChatData::AddPrivateMsg(int64_t role_id, const MsgInfoPtr& msg) {
  if (!msg) return;
  PrivateChatObjPtr obj = GetPrivateObjByRoleId(role_id);
  // The sender's details are taken from the message that creates the object; later messages leave
  // them as they are.
  if (!obj) {
    obj = CreatePrivateObj();
    obj->role_id = msg->from_uid.value_or(0);
    obj->username = msg->username.value_or("");
    obj->sex = msg->sex;
    obj->camp = msg->camp.value_or(0);
    obj->prof = msg->prof.value_or(0);
    obj->authority_type = msg->authority_type.value_or(0);
    obj->level = msg->level.value_or(0);
    obj->vip_level = msg->vip_level.value_or(0);
    AddPrivateObj(role_id, obj);
  }
  msg->msg_id = GetMsgId();
  obj->msg_list.push_back(msg);
  ++obj->unread_num;
  // One message is added per call, so dropping the oldest one is enough to keep the cap.
  if (obj->msg_list.size() > MAX_PRESERVE_MSG_NUM) obj->msg_list.erase(obj->msg_list.begin());
}

void ChatData::RemPrivateUnreadMsg(int64_t uid) {
  // A message without a sender id matches no uid and stays.
  std::erase_if(private_unread_, [uid](const MsgInfoPtr& m) { return m->from_uid == uid; });
}
