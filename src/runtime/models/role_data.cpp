/*
 * Reads and writes the main role's attributes in the record role_vo() picks, and tells listeners
 * about real changes. Both setters read the old value, store the new one, then notify, so a
 * callback that reads the attribute back finds it updated. Writes made directly to the record,
 * such as ResetMainRoleVo, run no callbacks.
 */
#include "runtime/models/role_data.h"

#include "runtime/models/scene.h"

#include "base/log.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

RoleData::RoleData() : Singleton(this, "[RoleData] Attempt to create a singleton twice!") {}

RoleData::~RoleData() = default;

// Chosen anew on each call, so values stored in own_vo_ are not carried over once a GameVoManager
// exists.
MainRoleVo& RoleData::role_vo() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo() : own_vo_; }

void RoleData::SetAttr(OBJ_ATTR key, int64_t value) {
  auto& attrs = role_vo().attrs;
  const int64_t old = attrs.Get(key);
  // Set refuses only keys outside 0..127; nothing is stored or notified then.
  if (!attrs.Set(key, value)) {
    ErrorLog("RoleData:SetAttr unknown key ", static_cast<int>(key));
    return;
  }
  // An unset key reads 0, so storing 0 in a fresh record is silent.
  if (old == value) return;
  attr_.Call(key, value, old);
  // The global event follows the attribute callbacks and carries only the new level.
  if (key == OBJ_ATTR::CREATURE_LEVEL) GlobalEventSystem::Fire(OtherEventType::MIAN_ROLE_LEVEL_CHANGE, static_cast<int>(value));
}

void RoleData::SetOtherAttr(OTHER_OBJ_ATTR key, int64_t value) {
  auto& attrs = role_vo().other_attrs;
  const int64_t old = attrs.Get(key);
  if (!attrs.Set(key, value)) {
    ErrorLog("RoleData:SetOtherAttr unknown key ", static_cast<int>(key));
    return;
  }
  if (old != value) other_.Call(key, value, old);
}

bool RoleData::HasBuffGroup(int buff_group) {
  const SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  return role && role->HasBuffByGroup(buff_group);
}

AttrNotifyHandle RoleData::NotifyAttrChange(const std::shared_ptr<AttrChangeFn>& fn) { return attr_.Add(fn); }
AttrNotifyHandle RoleData::NotifyAttrChange(AttrChangeFn fn) { return attr_.Add(std::move(fn)); }
void RoleData::UnNotifyAttrChange(AttrNotifyHandle h) { attr_.Remove(h); }
void RoleData::UnNotifyAttrChange(const std::shared_ptr<AttrChangeFn>& fn) { attr_.Remove(fn); }
AttrNotifyHandle RoleData::NotifyOtherAttrChange(const std::shared_ptr<OtherAttrChangeFn>& fn) { return other_.Add(fn); }
AttrNotifyHandle RoleData::NotifyOtherAttrChange(OtherAttrChangeFn fn) { return other_.Add(std::move(fn)); }
void RoleData::UnNotifyOtherAttrChange(AttrNotifyHandle h) { other_.Remove(h); }
void RoleData::UnNotifyOtherAttrChange(const std::shared_ptr<OtherAttrChangeFn>& fn) { other_.Remove(fn); }
// Shared callbacks whose owner has dropped them are not counted, even while their entries remain
// in the list.
size_t RoleData::AttrCallbackCount() const { return attr_.Count(); }
size_t RoleData::OtherAttrCallbackCount() const { return other_.Count(); }

void RoleData::SetHideInfo(std::optional<HideInfo> info) { hide_info = std::move(info); }
std::optional<int64_t> RoleData::GetCurXYEquipScore(int item_type) const {
  auto it = cur_xy_equip_score.find(item_type);
  // A stored score of 0 is returned as 0, distinct from no entry.
  return it == cur_xy_equip_score.end() ? std::nullopt : std::optional<int64_t>(it->second);
}
