#pragma once
// Player lookup: the client asks for another player's information by name (or id); the server
// answers with one of two messages, for a role that is online and for one that is not.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // trading and player lookup
  CSGetOtherOneEquipInfo = 5001,
  SCOtherRoleEquipList = 5051,
  SCOutlineRoleEquipList = 5052,
};
}  // namespace msg_type

// role_name: the player asked for ("" when looked up by id); role_id: 0 when looked up by name.
struct CSGetOtherOneEquipInfo {
  MSG_CLASS(CSGetOtherOneEquipInfo)
  std::string role_name;
  int64_t role_id = 0;
  FIELDS(role_name, role_id)
};

// The looked-up role. name; role_id; sex; prof: its profession; level; guild_name ("" without a
// guild); equip_list: the role's worn items, each with its worn slot in `index` (appended last,
// so a reply without it still decodes). is_online is not sent: the client sets it from the
// reply's kind.
struct OtherRoleVo {
  std::string name;
  int64_t role_id = 0;
  int32_t sex = 0;
  int32_t prof = 0;
  int32_t level = 0;
  std::string guild_name;
  bool is_online = false;
  std::vector<MsgItemRecord> equip_list;
  FIELDS(name, role_id, sex, prof, level, guild_name, equip_list)
};

// vo: the role, which is online.
struct SCOtherRoleEquipList {
  MSG_CLASS(SCOtherRoleEquipList)
  OtherRoleVo vo;
  FIELDS(vo)
};

// vo: the role, which is offline.
struct SCOutlineRoleEquipList {
  MSG_CLASS(SCOutlineRoleEquipList)
  OtherRoleVo vo;
  FIELDS(vo)
};

// The messages of this header, each named once: browse_msg.cpp registers them and browse_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define BROWSE_MESSAGES(X) \
  X(CSGetOtherOneEquipInfo) X(SCOtherRoleEquipList) X(SCOutlineRoleEquipList)
BROWSE_MESSAGES(MSG_CODEC_EXTERN)
