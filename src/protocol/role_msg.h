#pragma once
// Main role: the information the server sends when a role has logged in (and again after each
// reconnection into the world).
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
  // main HUD and role
  SCMainRoleInfo = 2001,
  SCMainRoleAttr = 2002,
};
}  // namespace msg_type

// role_id, obj_id: the role and its object in the scene; name; scene_id: the scene it stands in;
// pos_x, pos_y: its tile; level, prof, sex: its looks and level; fb_id: the dungeon it is in (0
// outside dungeons; appended last, so a peer without it still decodes).
struct SCMainRoleInfo {
  MSG_CLASS(SCMainRoleInfo)
  int64_t role_id = 0;
  int64_t obj_id = 0;
  std::string name;
  int32_t scene_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t level = 0;
  int32_t prof = 0;
  int32_t sex = 0;
  int32_t fb_id = 0;
  FIELDS(role_id, obj_id, name, scene_id, pos_x, pos_y, level, prof, sex, fb_id)
};

// One attribute of the main role: key, the number of the attribute (OBJ_ATTR or OTHER_OBJ_ATTR,
// runtime/models/obj_attr.h), and its value.
struct RoleAttrValue {
  int32_t key = 0;
  int64_t value = 0;
  FIELDS(key, value)
};

// The main role's attributes: all of them after the main role's information, then each change.
// attrs: OBJ_ATTR keys (level, profession, sex, currencies, HP, bag grid count, ...);
// other_attrs: OTHER_OBJ_ATTR keys. Keys that a message leaves out keep their values.
struct SCMainRoleAttr {
  MSG_CLASS(SCMainRoleAttr)
  std::vector<RoleAttrValue> attrs;
  std::vector<RoleAttrValue> other_attrs;
  FIELDS(attrs, other_attrs)
};

// The messages of this header, each named once: role_msg.cpp registers them and role_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define ROLE_MESSAGES(X) \
  X(SCMainRoleInfo) X(SCMainRoleAttr)
ROLE_MESSAGES(MSG_CODEC_EXTERN)
