#pragma once
// Character growth tracks: the three magic-key treasures (the tower, the light and the third),
// each activated once and then raised by upgrades that fill its experience bar and an advance
// that takes the next level. One request carries every operation; the server answers each with
// the treasure's info message, and sends the three at login.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the magic-key block of the growth tracks: requests from 28301, server messages from 28351
  CSMagicWeaponUpgrade = 28301,
  SCMagicWeaponInfo = 28351,
  SCMagicLightInfo = 28352,
  SCMagicThreeInfo = 28353,
};
}  // namespace msg_type

// mg_type: the treasure (1 tower, 2 light, 3 third); op_type: 0 its info, 1 activate, 2 one
// upgrade, 3 upgrade until the bar is full, 4 advance to the next level, 5 display (mg_type 2,
// param1 the treasure to display, 0 none). The answer is the treasure's info message (op 5:
// SCMagicLightInfo).
struct CSMagicWeaponUpgrade {
  MSG_CLASS(CSMagicWeaponUpgrade)
  int32_t mg_type = 0;
  int32_t op_type = 0;
  int32_t param1 = 0;
  FIELDS(mg_type, op_type, param1)
};

// The tower: level (0 not activated), experience within the level, and the purchase flag (0 not
// bought, above 0 bought).
struct SCMagicWeaponInfo {
  MSG_CLASS(SCMagicWeaponInfo)
  int32_t magic_weapon_level = 0;
  int32_t magic_weapon_expe = 0;
  int32_t magic_weapon_gift_flag = 0;
  FIELDS(magic_weapon_level, magic_weapon_expe, magic_weapon_gift_flag)
};

// The light: level, experience, and the treasure displayed on the role (0 none, 1 to 3).
struct SCMagicLightInfo {
  MSG_CLASS(SCMagicLightInfo)
  int32_t magic_light_level = 0;
  int32_t magic_light_expe = 0;
  int32_t magic_show_magic_type = 0;
  FIELDS(magic_light_level, magic_light_expe, magic_show_magic_type)
};

// The third: level and experience.
struct SCMagicThreeInfo {
  MSG_CLASS(SCMagicThreeInfo)
  int32_t magic_three_level = 0;
  int32_t magic_three_expe = 0;
  FIELDS(magic_three_level, magic_three_expe)
};

// The messages of this header, each named once: magic_weapon_msg.cpp registers them and
// magic_weapon_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define MAGIC_WEAPON_MESSAGES(X) X(CSMagicWeaponUpgrade) X(SCMagicWeaponInfo) X(SCMagicLightInfo) X(SCMagicThreeInfo)
MAGIC_WEAPON_MESSAGES(MSG_CODEC_EXTERN)
