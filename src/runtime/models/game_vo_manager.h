#pragma once
// GameVoManager: the record of the signed-in account (user record, with its role list) and the
// record of the main role in the world. Both live for the whole run; the login road fills the
// first, the main role's information message the second.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "runtime/models/obj_attr.h"

// One role of the account's role list.
struct RoleListVo {
  int64_t role_id = 0;
  std::string role_name;
  int prof = 0;
  int sex = 0;
  int transfer = 0;  // the profession after a transfer, 0 before any
  int level = 0;
  int camp = 0;
  std::string guild_name;
};

class UserVo {
 public:
  // Sign-in.
  std::string plat_name;
  std::string re_plat_name;
  bool plat_is_verify = false;
  int plat_account_type = 0;
  int plat_fcm = 0;
  int64_t plat_login_time = 0;
  std::string plat_session_key;
  // Verification reply.
  int test_accounts_flag = 0;
  std::string user_token;
  std::string is_show_qq_num;          // the reply's superQQ, a text
  std::optional<int> is_new_player;    // nothing when the service's value was not a number
  std::string chargeConfig;
  int is_new_register = 0;
  int register_type = 0;
  int user_age = 0;
  int user_age_server_flag = 0;
  int stop_pay = 0;
  // Server.
  int plat_server_id = 0;
  int real_server_id = 0;
  std::string plat_server_name;
  int line_id = 0;
  int64_t account_id = 0;
  int scene_id = 0;

  // The role list, in the order the server listed it; role ids are unique.
  std::vector<RoleListVo> role_list;
  void ClearRoleList();
  void SetMinCamp(int min_camp) { min_camp_ = min_camp; }
  int GetMinCamp() const { return min_camp_; }
  // A role already listed under its id is replaced in place.
  void AddRole(const RoleListVo& role);
  void RemoveRole(int64_t role_id);
  void SetNowRole(int64_t role_id) { now_role_id_ = role_id; }
  int64_t GetNowRole() const { return now_role_id_; }  // 0 when none
  const RoleListVo* GetNowRoleInfo() const;            // null when the id is not listed
  const RoleListVo* GetRole(int64_t role_id) const;
  const std::vector<RoleListVo>& GetRoleList() const { return role_list; }

 private:
  int min_camp_ = 0;
  int64_t now_role_id_ = 0;
};

// The main role in the world. Attributes are read by key (GetMainRoleVo()[OBJ_ATTR::CREATURE_HP]);
// RoleData keeps them and notifies their changes.
struct MainRoleVo {
  int64_t role_id = 0;
  int64_t obj_id = 0;
  std::string name;
  int scene_id = 0;
  int fb_id = 0;
  int pos_x = 0;  // tiles
  int pos_y = 0;
  std::string guild_name;  // "" without a guild
  AttrTable<OBJ_ATTR> attrs;
  AttrTable<OTHER_OBJ_ATTR> other_attrs;
  int64_t operator[](OBJ_ATTR k) const { return attrs.Get(k); }
  int64_t operator[](OTHER_OBJ_ATTR k) const { return other_attrs.Get(k); }
};

class GameVoManager : public Singleton<GameVoManager> {
 public:
  GameVoManager();
  ~GameVoManager();
  GameVoManager(const GameVoManager&) = delete;
  GameVoManager& operator=(const GameVoManager&) = delete;

  UserVo& GetUserVo() { return user_vo_; }
  MainRoleVo& GetMainRoleVo() { return main_role_vo_; }
  // A fresh main role record (a new role entered the world, or the account changed).
  void ResetMainRoleVo() { main_role_vo_ = MainRoleVo(); }

 private:
  UserVo user_vo_;
  MainRoleVo main_role_vo_;
};
