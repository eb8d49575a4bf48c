#pragma once
// God equipment: the ten god slots' strengthen, advance, god-cast and appearance state that the
// server pushes, and the requests of the god-equipment controller. The slot strengthening of the
// god-cast screen is the workshop's request (CSGodEquipStrengthen, equipment_msg.h).
//
// Numbering: a slot is 1 .. 10 (GodEquipIndexCorrespondPos of the god-equipment table maps it to
// its worn position 19 .. 26, 124, 125); list element k of a per-slot list belongs to slot k + 1.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // god equipment (requests from 10101, server messages from 10151)
  CSGodEquipAdvanced = 10101,
  CSGodEquipAppeaOper = 10102,
  CSEquipPosGodCast = 10103,
  SCGodEquipstrengthenInfo = 10151,
  SCGodEquipsAdvancedInfo = 10152,
  SCGodEquipAppeaShowData = 10153,
  SCGodEquipPosGodCast = 10154,
};
}  // namespace msg_type

// One god position's strengthen level: pos is the worn position (19 .. 26, 124, 125). The record
// form {pos, strengthen_level} is this client's; the server is to confirm it.
struct MsgGodEquipStrengthen {
  int32_t pos = 0;
  int32_t strengthen_level = 0;
  FIELDS(pos, strengthen_level)
};

// The strengthen levels of the god positions, whole.
struct SCGodEquipstrengthenInfo {
  MSG_CLASS(SCGodEquipstrengthenInfo)
  std::vector<MsgGodEquipStrengthen> strengthen_list;
  FIELDS(strengthen_list)
};

// The advance level of each slot, whole (element k: slot k + 1).
struct SCGodEquipsAdvancedInfo {
  MSG_CLASS(SCGodEquipsAdvancedInfo)
  std::vector<int32_t> advanced_list;
  FIELDS(advanced_list)
};

// The player's god-equipment appearance: tMondelType element 1 the weapon's model, element 2 the
// clothes'; modelIndex names the one that changed (1 the weapon, else the clothes).
struct SCGodEquipAppeaShowData {
  MSG_CLASS(SCGodEquipAppeaShowData)
  std::vector<int32_t> tMondelType;
  int32_t modelIndex = 0;
  FIELDS(tMondelType, modelIndex)
};

// The god-cast level of each slot, whole (element k: slot k + 1).
struct SCGodEquipPosGodCast {
  MSG_CLASS(SCGodEquipPosGodCast)
  std::vector<int32_t> tLevel;
  FIELDS(tLevel)
};

// type: 0 asks for the advance info, 1 advances; index: the slot.
struct CSGodEquipAdvanced {
  MSG_CLASS(CSGodEquipAdvanced)
  int32_t type = 0;
  int32_t index = 0;
  FIELDS(type, index)
};

// Shows (ShowFlag 1) or hides (0) the appearance model index (1 the weapon, 2 the clothes).
struct CSGodEquipAppeaOper {
  MSG_CLASS(CSGodEquipAppeaOper)
  int32_t ShowFlag = 0;
  int32_t index = 0;
  FIELDS(ShowFlag, index)
};

// God-casts slot nPos; nOpenId is the operation.
struct CSEquipPosGodCast {
  MSG_CLASS(CSEquipPosGodCast)
  int32_t nOpenId = 0;
  int32_t nPos = 0;
  FIELDS(nOpenId, nPos)
};

// The messages of this header, each named once: god_equip_msg.cpp registers them and
// god_equip_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define GOD_EQUIP_MESSAGES(X) \
  X(CSGodEquipAdvanced) X(CSGodEquipAppeaOper) X(CSEquipPosGodCast) X(SCGodEquipstrengthenInfo) \
  X(SCGodEquipsAdvancedInfo) X(SCGodEquipAppeaShowData) X(SCGodEquipPosGodCast)
GOD_EQUIP_MESSAGES(MSG_CODEC_EXTERN)
