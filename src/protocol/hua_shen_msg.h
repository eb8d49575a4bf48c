#pragma once
// The element avatar: the avatar's level and action state, its worn equipment (in the role's
// ordinary equipment slots), the attributes the server computes for it and the wardrobe skins it
// wears. The wire layout is ours, to confirm with the server.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the element avatar (requests from 29401, server messages from 29451)
  CSHuaShenUpgrade = 29401,
  CSHuaShenWearEquip = 29402,
  CSHuaShenOffEquip = 29403,
  CSHuaShenShowPro = 29404,
  CSHuaShenWearMagic = 29405,
  CSHuaShenWearMagicShowId = 29406,
  SCHuaShenBaseInfo = 29451,
  SCHuaShenWearOneEquip = 29452,
  SCHuaShenOffOneEquip = 29453,
  SCHuaShenEquipList = 29454,
  SCHuaShenShowPro = 29455,
  SCHuaShenMagicId = 29456,
};
}  // namespace msg_type

// act_type: 1 activate (at level 0) or break through, 2 level up, 3 take the action while the
// state is 0, 4 take it back.
struct CSHuaShenUpgrade {
  MSG_CLASS(CSHuaShenUpgrade)
  int32_t act_type = 0;
  FIELDS(act_type)
};

// series: the bag piece to wear; pos: the avatar slot it goes to (EquipIndex numbering).
struct CSHuaShenWearEquip {
  MSG_CLASS(CSHuaShenWearEquip)
  int64_t series = 0;
  int32_t pos = 0;
  FIELDS(series, pos)
};

// series: the worn piece to take off into the bag.
struct CSHuaShenOffEquip {
  MSG_CLASS(CSHuaShenOffEquip)
  int64_t series = 0;
  FIELDS(series)
};

// Asks for the attributes the server computes for the avatar (answered by SCHuaShenShowPro).
struct CSHuaShenShowPro {
  MSG_CLASS(CSHuaShenShowPro)
  NO_FIELDS()
};

// nType: 1 wear, 2 take off; nIndex: the index of the role's wardrobe entry (0 when not owned).
struct CSHuaShenWearMagic {
  MSG_CLASS(CSHuaShenWearMagic)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// Asks for the show ids of the skins the avatar wears (answered by SCHuaShenMagicId).
struct CSHuaShenWearMagicShowId {
  MSG_CLASS(CSHuaShenWearMagicShowId)
  NO_FIELDS()
};

// hua_shen_level: the avatar level (0: not activated); hua_shen_state: the action state, 0 or 1.
struct SCHuaShenBaseInfo {
  MSG_CLASS(SCHuaShenBaseInfo)
  int32_t hua_shen_level = 0;
  int32_t hua_shen_state = 0;
  FIELDS(hua_shen_level, hua_shen_state)
};

// equip: the piece just worn (hand_pos above 1 names its slot; otherwise its item kind does).
struct SCHuaShenWearOneEquip {
  MSG_CLASS(SCHuaShenWearOneEquip)
  MsgItemRecord equip;
  FIELDS(equip)
};

// series: the worn piece just taken off.
struct SCHuaShenOffOneEquip {
  MSG_CLASS(SCHuaShenOffOneEquip)
  int64_t series = 0;
  FIELDS(series)
};

// equip_list: every piece the avatar wears.
struct SCHuaShenEquipList {
  MSG_CLASS(SCHuaShenEquipList)
  std::vector<MsgItemRecord> equip_list;
  FIELDS(equip_list)
};

// One attribute: its kind (GAME_ATTRIBUTE_TYPE) and value.
struct HuaShenProRecord {
  int32_t type = 0;
  int64_t value = 0;
  FIELDS(type, value)
};

// pro_list: the attributes the server computes for the avatar, in display order.
struct SCHuaShenShowPro {
  MSG_CLASS(SCHuaShenShowPro)
  std::vector<HuaShenProRecord> pro_list;
  FIELDS(pro_list)
};

// The show ids of the skins the avatar wears: arms, clothes and footprint (0: none).
struct SCHuaShenMagicId {
  MSG_CLASS(SCHuaShenMagicId)
  int32_t armIndex = 0;
  int32_t clothIndex = 0;
  int32_t footprintIdx = 0;
  FIELDS(armIndex, clothIndex, footprintIdx)
};

// The messages of this header, each named once: hua_shen_msg.cpp registers them and
// hua_shen_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define HUA_SHEN_MESSAGES(X)                                                                                    \
  X(CSHuaShenUpgrade) X(CSHuaShenWearEquip) X(CSHuaShenOffEquip) X(CSHuaShenShowPro) X(CSHuaShenWearMagic)    \
  X(CSHuaShenWearMagicShowId) X(SCHuaShenBaseInfo) X(SCHuaShenWearOneEquip) X(SCHuaShenOffOneEquip)           \
  X(SCHuaShenEquipList) X(SCHuaShenShowPro) X(SCHuaShenMagicId)
HUA_SHEN_MESSAGES(MSG_CODEC_EXTERN)
