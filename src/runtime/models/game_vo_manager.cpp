/*
 * Searches and edits the account's role list by role_id, keeping the current role as an id so that
 * vector growth cannot leave it dangling.
 */
#include "runtime/models/game_vo_manager.h"

#include <algorithm>

#include "base/log.h"

void UserVo::ClearRoleList() { role_list.clear(); }

void UserVo::AddRole(const RoleListVo& role) {
  for (auto& r : role_list) {
    if (r.role_id == role.role_id) {
      r = role;
      return;
    }
  }
  role_list.push_back(role);
}

void UserVo::RemoveRole(int64_t role_id) {
  std::erase_if(role_list, [role_id](const RoleListVo& r) { return r.role_id == role_id; });
  // ClearRoleList leaves this id set, so GetNowRoleInfo gives null until that role is listed
  // again.
  if (now_role_id_ == role_id) now_role_id_ = 0;
}

const RoleListVo* UserVo::GetRole(int64_t role_id) const {
  for (const auto& r : role_list)
    if (r.role_id == role_id) return &r;
  return nullptr;
}

const RoleListVo* UserVo::GetNowRoleInfo() const { return now_role_id_ ? GetRole(now_role_id_) : nullptr; }

GameVoManager::GameVoManager() : Singleton(this, "[GameVoManager] Attempt to create a singleton twice!") {}

GameVoManager::~GameVoManager() = default;
