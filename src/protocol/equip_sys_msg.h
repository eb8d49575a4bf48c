#pragma once
// The equipment refinement messages: position strengthening with its suit and appearance,
// advance, awakening, demonizing, attaching soul and the compose result. A message that comes
// in several kinds is one struct holding the fields of all its kinds (the wire form is one
// positional array); the refinement controller turns it into the kind it is before the model
// sees it. The compose request itself (CSMaterialyCompose) is the bag's.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // equipment refinement, compose and synthesis (requests from 17001, server messages from 17051)
  CSEquipPosStrong = 17001,
  CSEquipAdvanceInfoReq = 17002,
  CSJueXingEquip = 17003,
  CSMoHuaEquip = 17004,
  CSEquipGMAttachSoul = 17005,
  SCEquipstrengthenInfo = 17051,
  SCEquipstrengthenResult = 17052,
  SCEquipPosStrongSendAppear = 17053,
  SCComposeResult = 17054,
  SCEquipAdvanceInfo = 17055,
  SCEquipAdvanceResult = 17056,
  SCEquipJueXingInfo = 17057,
  SCEquipMoHuaInfo = 17058,
  SCEquipStrongSuit = 17059,
  SCGMAttachSoulInfo = 17060,
  // equipment synthesis
  CSComposeEquipGem = 17020,
  SCComposeEquipResult = 17070,
};
}  // namespace msg_type

// One position's strengthening level: `slot` is the position id.
struct MsgStrengthPos {
  int32_t slot = 0;
  int32_t strengthen_level = 0;
  FIELDS(slot, strengthen_level)
};

// Every group's strengthening levels, pushed by the server. strengthen_count: present when the
// list holds the levels (a message without it carries none); strengthen_list: the groups in
// order (the first is group 1), each its positions in key order.
struct SCEquipstrengthenInfo {
  MSG_CLASS(SCEquipstrengthenInfo)
  std::optional<int32_t> strengthen_count;
  std::vector<std::vector<MsgStrengthPos>> strengthen_list;
  FIELDS(strengthen_count, strengthen_list)
};

// A strengthening's result: result 1 is success; data_list holds `count` records.
struct SCEquipstrengthenResult {
  MSG_CLASS(SCEquipstrengthenResult)
  int32_t result = 0;
  int32_t count = 0;
  std::vector<MsgStrengthPos> data_list;
  FIELDS(result, count, data_list)
};

// The appearance switch was applied; the appearance itself arrives as the role attribute
// PROP_ACTOR_POS_STRONG_MODEL, so the message carries nothing the client reads.
struct SCEquipPosStrongSendAppear {
  MSG_CLASS(SCEquipPosStrongSendAppear)
  NO_FIELDS()
};

// A compose request succeeded.
struct SCComposeResult {
  MSG_CLASS(SCComposeResult)
  NO_FIELDS()
};

struct MsgAdvanceState {
  int32_t level = 0;
  uint32_t flag = 0;  // soul attribute bits, bit 1 the first
  FIELDS(level, flag)
};
// Every position's advance state: position id -> {level, flag}.
struct SCEquipAdvanceInfo {
  MSG_CLASS(SCEquipAdvanceInfo)
  std::map<int32_t, MsgAdvanceState> equipList;
  FIELDS(equipList)
};

// An advance attempt's result at position `slot`: the level and flag after it (applied either
// way), result 1 success, newAttrIdx the soul attribute just gained (from 1; 0 none).
struct SCEquipAdvanceResult {
  MSG_CLASS(SCEquipAdvanceResult)
  int32_t slot = 0;
  int32_t level = 0;
  int32_t result = 0;
  uint32_t flag = 0;
  int32_t newAttrIdx = 0;
  FIELDS(slot, level, result, flag, newAttrIdx)
};

// Awakening levels: country -> levels by awakening key from 1.
struct SCEquipJueXingInfo {
  MSG_CLASS(SCEquipJueXingInfo)
  std::map<int32_t, std::vector<int32_t>> equip_info;
  FIELDS(equip_info)
};

// Demonizing levels: country -> slot -> level, and each country's QunXiong and ShenBing suit
// levels.
struct SCEquipMoHuaInfo {
  MSG_CLASS(SCEquipMoHuaInfo)
  std::map<int32_t, std::map<int32_t, int32_t>> mohua_info;
  std::map<int32_t, int32_t> qxSuitlv;
  std::map<int32_t, int32_t> sbSuitlv;
  FIELDS(mohua_info, qxSuitlv, sbSuitlv)
};

// The strengthening suits. param 0: the whole list (suitList: group -> lit steps); param 1: one
// group (circle_type) now has activeFlag lit steps. Either kind only when suitList is present.
struct SCEquipStrongSuit {
  MSG_CLASS(SCEquipStrongSuit)
  int32_t param = 0;
  std::optional<std::map<int32_t, int32_t>> suitList;
  int32_t circle_type = 0;
  int32_t activeFlag = 0;
  FIELDS(param, suitList, circle_type, activeFlag)
};

// Attaching-soul levels. b_isAll: level_list is the whole state (page -> key -> level); else one
// change: the level of page nPage, key nIndex is level_list[nPage][nIndex].
struct SCGMAttachSoulInfo {
  MSG_CLASS(SCGMAttachSoulInfo)
  bool b_isAll = false;
  std::map<int32_t, std::map<int32_t, int32_t>> level_list;
  int32_t nPage = 0;
  int32_t nIndex = 0;
  FIELDS(b_isAll, level_list, nPage, nIndex)
};

// Position strengthening: opId 1 strengthens position key `index` of group zhuangId; 2 switches
// the group's appearance and 3 lights its next suit step (index 0 for both).
struct CSEquipPosStrong {
  MSG_CLASS(CSEquipPosStrong)
  int32_t opId = 0;
  int32_t zhuangId = 0;
  int32_t index = 0;
  FIELDS(opId, zhuangId, index)
};

// opType 1 asks for every advance state (zeros and no list); 2 attempts an advance of position
// param1 in group param2, sacrificing the bag pieces of the series in equipList.
struct CSEquipAdvanceInfoReq {
  MSG_CLASS(CSEquipAdvanceInfoReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  std::vector<int64_t> equipList;
  FIELDS(opType, param1, param2, equipList)
};

// Awakens position key nIndex of country equipType.
struct CSJueXingEquip {
  MSG_CLASS(CSJueXingEquip)
  int32_t equipType = 0;
  int32_t nIndex = 0;
  FIELDS(equipType, nIndex)
};

// onType 1 asks for the demonizing state (zeros); 2 demonizes `slot` of country countryType.
struct CSMoHuaEquip {
  MSG_CLASS(CSMoHuaEquip)
  int32_t onType = 0;
  int32_t countryType = 0;
  int32_t slot = 0;
  FIELDS(onType, countryType, slot)
};

// type 1 attaches soul to position key n_index of page n_page.
struct CSEquipGMAttachSoul {
  MSG_CLASS(CSEquipGMAttachSoul)
  int32_t type = 0;
  int32_t n_page = 0;
  int32_t n_index = 0;
  FIELDS(type, n_page, n_index)
};

// One equipment synthesis. compose_type: the recipe table's tab (1 to 4 the synthesis window,
// 5 to 7 the hallow screens); compose_index: the entry's number in the tab; item_index: the
// recipe's key in the entry's list for the profession stone_type; item_id: the product;
// is_onekey_compose: 1 for a request of a one-key chain, else 0.
struct CSComposeEquipGem {
  MSG_CLASS(CSComposeEquipGem)
  int32_t compose_type = 0;
  int32_t compose_index = 0;
  int32_t item_index = 0;
  int32_t stone_type = 0;
  int32_t item_id = 0;
  int32_t is_onekey_compose = 0;
  FIELDS(compose_type, compose_index, item_index, stone_type, item_id, is_onekey_compose)
};

// The answer to a synthesis: the product, the tab it was asked in and the server's result code.
// The client keeps it as the last answer; the windows redraw from the bag changes instead.
struct SCComposeEquipResult {
  MSG_CLASS(SCComposeEquipResult)
  int32_t item_id = 0;
  int32_t item_type = 0;
  int32_t result = 0;
  FIELDS(item_id, item_type, result)
};

// The messages of this header, each named once: equip_sys_msg.cpp registers them and equip_sys_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define EQUIP_SYS_MESSAGES(X) \
  X(CSEquipPosStrong) X(CSEquipAdvanceInfoReq) X(CSJueXingEquip) X(CSMoHuaEquip) X(CSEquipGMAttachSoul) \
  X(SCEquipstrengthenInfo) X(SCEquipstrengthenResult) X(SCEquipPosStrongSendAppear) X(SCComposeResult) \
  X(SCEquipAdvanceInfo) X(SCEquipAdvanceResult) X(SCEquipJueXingInfo) X(SCEquipMoHuaInfo) X(SCEquipStrongSuit) \
  X(SCGMAttachSoulInfo) X(CSComposeEquipGem) X(SCComposeEquipResult)
EQUIP_SYS_MESSAGES(MSG_CODEC_EXTERN)
