#pragma once
// Player lookup: the client asks for another player's information by name (or id); the server
// answers with one of two messages, for a role that is online and for one that is not.
#include <array>
#include <cstdint>
#include <map>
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
// guild); equip_list: the role's worn items, each with its worn slot in `index` and its
// `durability_max`. Appended after equip_list (so an older peer's reply still decodes):
// attrs: the role's attribute values keyed by OBJ_ATTR number; itemEquipList: the item id worn in
// each item-equipment position, keyed by the position's number (EquipGuanWeiTypeIndex), 0 or
// less for an empty one; model_id, weapon_id, wing_id: the body, weapon and wing models the
// character display draws (0: none sent; the body then follows sex and profession).
// is_online is not sent: the client sets it from the reply's kind.
struct OtherRoleVo {
  std::string name;
  int64_t role_id = 0;
  int32_t sex = 0;
  int32_t prof = 0;
  int32_t level = 0;
  std::string guild_name;
  bool is_online = false;
  std::vector<MsgItemRecord> equip_list;
  std::map<int32_t, int64_t> attrs;
  std::map<int32_t, int32_t> itemEquipList;
  int32_t model_id = 0;
  int32_t weapon_id = 0;
  int32_t wing_id = 0;
  FIELDS(name, role_id, sex, prof, level, guild_name, equip_list, attrs, itemEquipList, model_id, weapon_id, wing_id)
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
