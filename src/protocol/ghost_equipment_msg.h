#pragma once
// Ghost equipment: the eight slot groups' ghost levels, the beast-soul system with its exchange
// shop, and the blood vessels, as the server pushes them, and the requests of the ghost
// equipment controller (level-up, one-key wear, beast soul, wash and blood vessel).
//
// Numbering: a slot group is 1 .. 8, a soul and a vessel 1 .. 7; list element k of a per-group,
// per-soul or per-vessel list belongs to number k + 1.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // ghost equipment (requests from 10201, server messages from 10251)
  CSGhostEquipInfo = 10201,
  CSGhostEquipUpgrade = 10202,
  CSOneKeyWearEquip = 10203,
  CSBeastSoulActReq = 10204,
  CSGhostEquipWashInfo = 10205,
  CSGhostEquipBloodReq = 10206,
  SCGhostEquipBaseInfo = 10251,
  SCBeastSoulBaseInfo = 10252,
  SCBeastSoulExchangeInfo = 10253,
  SCGhostEquipBloodInfo = 10254,
};
}  // namespace msg_type

// One slot group's ghost level (element k: group k + 1).
struct MsgGhostLevel {
  int32_t nExp = 0;
  int32_t nLevel = 0;
  FIELDS(nExp, nLevel)
};

// The ghost levels of the slot groups, whole.
struct SCGhostEquipBaseInfo {
  MSG_CLASS(SCGhostEquipBaseInfo)
  std::vector<MsgGhostLevel> ghost_info;
  FIELDS(ghost_info)
};

// The beast-soul system: isOpen 0 closed, 1 open (another value leaves the client's flag);
// seven_love_lv_list the level of each soul (element k: soul k + 1).
struct SCBeastSoulBaseInfo {
  MSG_CLASS(SCBeastSoulBaseInfo)
  int32_t isOpen = 0;
  std::vector<int32_t> seven_love_lv_list;
  FIELDS(isOpen, seven_love_lv_list)
};

// Times bought of one market row, by the row's index.
struct MsgBeastSoulBuyInfo {
  int32_t index = 0;
  int32_t times = 0;
  FIELDS(index, times)
};

// The exchange shop: times bought by market row and the points held.
struct SCBeastSoulExchangeInfo {
  MSG_CLASS(SCBeastSoulExchangeInfo)
  std::vector<MsgBeastSoulBuyInfo> tBuyInfos;
  int32_t nExechangeCount = 0;
  FIELDS(tBuyInfos, nExechangeCount)
};

// The vessel treasure level and the level of each vessel (element k: vessel k + 1).
struct SCGhostEquipBloodInfo {
  MSG_CLASS(SCGhostEquipBloodInfo)
  int32_t nTrumpLevel = 0;
  std::vector<int32_t> tLevelList;
  FIELDS(nTrumpLevel, tLevelList)
};

// Asks for the ghost levels.
struct CSGhostEquipInfo {
  MSG_CLASS(CSGhostEquipInfo)
  NO_FIELDS()
};

// Raises the ghost level of slot group n_type (1 .. 8).
struct CSGhostEquipUpgrade {
  MSG_CLASS(CSGhostEquipUpgrade)
  int32_t n_type = 0;
  FIELDS(n_type)
};

// One piece of a one-key wear: the worn position it goes to and the series of its bag record.
// The record form {pos, series} is this client's; the server is to confirm it.
struct MsgOneKeyWear {
  int32_t pos = 0;
  int64_t series = 0;
  FIELDS(pos, series)
};

// Puts on one slot group's better pieces, in rising worn position.
struct CSOneKeyWearEquip {
  MSG_CLASS(CSOneKeyWearEquip)
  std::vector<MsgOneKeyWear> wear_list;
  FIELDS(wear_list)
};

// The beast-soul operation ntype (MonsterSoulOpEnum): 0 raises soul `index`; 1 recycles the
// `index` beast-soul pieces of `series` for points; 2 buys market row `index`; 3 asks for the
// shop state.
struct CSBeastSoulActReq {
  MSG_CLASS(CSBeastSoulActReq)
  int32_t ntype = 0;
  int32_t index = 0;
  std::vector<int64_t> series;
  FIELDS(ntype, index, series)
};

// open_type 1 washes, 2 saves, 3 discards; wash_type the wash kind 1 .. 3; guid the worn
// piece's series.
struct CSGhostEquipWashInfo {
  MSG_CLASS(CSGhostEquipWashInfo)
  int32_t open_type = 0;
  int32_t wash_type = 0;
  int64_t guid = 0;
  FIELDS(open_type, wash_type, guid)
};

// nType 1 asks for the vessel info, 2 activates or raises vessel nIndex (1 .. 7).
struct CSGhostEquipBloodReq {
  MSG_CLASS(CSGhostEquipBloodReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// The messages of this header, each named once: ghost_equipment_msg.cpp registers them and
// ghost_equipment_msg_codec.cpp compiles their codec, which every other user of this header only
// calls.
#define GHOST_EQUIPMENT_MESSAGES(X)                                                                   \
  X(CSGhostEquipInfo) X(CSGhostEquipUpgrade) X(CSOneKeyWearEquip) X(CSBeastSoulActReq)                \
  X(CSGhostEquipWashInfo) X(CSGhostEquipBloodReq) X(SCGhostEquipBaseInfo) X(SCBeastSoulBaseInfo)       \
  X(SCBeastSoulExchangeInfo) X(SCGhostEquipBloodInfo)
GHOST_EQUIPMENT_MESSAGES(MSG_CODEC_EXTERN)
