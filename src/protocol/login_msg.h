#pragma once
// Login road: account login, role list, role creation and deletion, the server's disconnect
// notice and the cross-server hop order.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // login road
  CSLoginReq = 1001,
  CSCreateAccountReq = 1002,
  CSRoleListReq = 1003,
  CSLoginRoleReq = 1004,
  CSCreateRoleReq = 1005,
  CSDelRoleReq = 1006,
  SCLoginFailAck = 1051,
  SCRoleListAck = 1052,
  SCCreateRoleAck = 1053,
  SCDelRoleAck = 1054,
  SCDisconnectServerNotice = 1055,
  SCTransmitBegin = 1056,
};
}  // namespace msg_type

// account: the account's platform name; password: MD5 (32 lowercase hex) of the placeholder
// password; server_span_id: the chosen server; server_id: the player's own server; line_id: line;
// session_key: the sign-in credential the login service issued with the verification (its
// data.token.login_sign), which the game server checks with that service; "" for a development
// account, which only a development server accepts.
struct CSLoginReq {
  MSG_CLASS(CSLoginReq)
  std::string account;
  std::string password;
  int32_t server_span_id = 0;
  int32_t server_id = 0;
  int32_t line_id = 0;
  std::string session_key;
  FIELDS(account, password, server_span_id, server_id, line_id, session_key)
};

// account, password: as in CSLoginReq.
struct CSCreateAccountReq {
  MSG_CLASS(CSCreateAccountReq)
  std::string account;
  std::string password;
  FIELDS(account, password)
};

// Asks for the account's role list.
struct CSRoleListReq {
  MSG_CLASS(CSRoleListReq)
  NO_FIELDS()
};

// account_id, role_id: who logs in; sDevice_id: the phone's device id or ""; bIsReg: 0 or 1.
struct CSLoginRoleReq {
  MSG_CLASS(CSLoginRoleReq)
  int64_t account_id = 0;
  int64_t role_id = 0;
  std::string sDevice_id;
  int32_t bIsReg = 1;
  FIELDS(account_id, role_id, sDevice_id, bIsReg)
};

// name, sex, prof: the new role; avatar and camp are always 0.
struct CSCreateRoleReq {
  MSG_CLASS(CSCreateRoleReq)
  std::string name;
  int32_t sex = 0;
  int32_t prof = 0;
  int32_t avatar = 0;
  int32_t camp = 0;
  FIELDS(name, sex, prof, avatar, camp)
};

// role_id: the role to delete.
struct CSDelRoleReq {
  MSG_CLASS(CSDelRoleReq)
  int64_t role_id = 0;
  FIELDS(role_id)
};

// error_code: why the login was refused (1 wrong password, 2 no account, 3 online, 8 age limit).
struct SCLoginFailAck {
  MSG_CLASS(SCLoginFailAck)
  int32_t error_code = 0;
  FIELDS(error_code)
};

// One role of the role list.
struct RoleListRecord {
  int64_t role_id = 0;
  std::string role_name;
  int32_t prof = 0;
  int32_t sex = 0;
  int32_t level = 0;
  FIELDS(role_id, role_name, prof, sex, level)
};

// role_count: roles of the account; min_camp: the camp with fewest players; account_id: the
// account's id on the game server; role_list: the roles.
struct SCRoleListAck {
  MSG_CLASS(SCRoleListAck)
  int32_t role_count = 0;
  int32_t min_camp = 0;
  int64_t account_id = 0;
  std::vector<RoleListRecord> role_list;
  FIELDS(role_count, min_camp, account_id, role_list)
};

// role_id: the new role (0 on failure); result: 0 or the name server's error.
struct SCCreateRoleAck {
  MSG_CLASS(SCCreateRoleAck)
  int64_t role_id = 0;
  int32_t result = 0;
  FIELDS(role_id, result)
};

// role_id: the deleted role; result: 0, or 112 when the role leads a guild.
struct SCDelRoleAck {
  MSG_CLASS(SCDelRoleAck)
  int64_t role_id = 0;
  int32_t result = 0;
  FIELDS(role_id, result)
};

// reason: 0 the role was deleted, 1 logged in elsewhere, others a plain close.
struct SCDisconnectServerNotice {
  MSG_CLASS(SCDisconnectServerNotice)
  int32_t reason = 0;
  FIELDS(reason)
};

// target_server_id: below 10000 the home server, else a cross server; ip_str, port: its address.
struct SCTransmitBegin {
  MSG_CLASS(SCTransmitBegin)
  int32_t target_server_id = 0;
  std::string ip_str;
  int32_t port = 0;
  FIELDS(target_server_id, ip_str, port)
};

// The messages of this header, each named once: login_msg.cpp registers them and login_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define LOGIN_MESSAGES(X) \
  X(CSLoginReq) X(CSCreateAccountReq) X(CSRoleListReq) X(CSLoginRoleReq) X(CSCreateRoleReq) X(CSDelRoleReq) \
  X(SCLoginFailAck) X(SCRoleListAck) X(SCCreateRoleAck) X(SCDelRoleAck) X(SCDisconnectServerNotice) \
  X(SCTransmitBegin)
LOGIN_MESSAGES(MSG_CODEC_EXTERN)
