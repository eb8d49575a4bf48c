#pragma once
// The treasure hunts' and draws' messages. Their numbers are the area 20000 - 20999; this header
// keeps the block 20000: requests from 20001, server messages from 20051.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSFirstPageDataReq = 20001,
  CSReturnWarehouseDataReq = 20002,
  CSMovetoBagReq = 20003,
  CSXunbaoReq = 20004,
  CSIntegralExchangeBagReq = 20005,
  CSDmkjQuickUseExpItem = 20006,
  CSGetExploreAward = 20007,
  SCWearHouseDataFrom = 20051,
  SCMoveToBag = 20052,
  SCXunBaoResult = 20053,
  SCXunBaoRecord = 20054,
  SCXunBaoSerRecord = 20055,
  SCXunBaoConfigInfo = 20056,
  SCFlushXunbaoJiFen = 20057,
  SCXunbaoAwardInfo = 20058,
  SCXunBaoEquip = 20059,
};
}  // namespace msg_type

// A drawn item: the bag's item record with, appended, the warehouse's sort kind `type` where the
// server fills it.
struct MsgExploreItemRecord : MsgItemRecord {
  std::optional<int32_t> type;
  FIELDS(item_id, num, is_bind, series, quality, strengthen_level, star, durability, durability_max, hand_pos,
         smith_1, smith_2, smith_3, smith_4, smith_5, smith_count, lucky_value, use_time, expJadeValue,
         btStoreClass, deport_id, neicun_param, sharp, index, type)
};

// One line of the player's own draw record: the item drawn.
struct MsgXunBaoRecordLine {
  int32_t item_id = 0;
  FIELDS(item_id)
};

// One line of the server-wide draw record: the item and the role that drew it.
struct MsgXunBaoSerRecordLine {
  int32_t item_id = 0;
  std::string roleName;
  FIELDS(item_id, roleName)
};

// The count awards' state: `xunbao_count` the draws that count toward them; `flagAry` per award
// from 1 (element 0 is award 1): 1 claimed; absent or short: the rest unclaimed.
struct MsgXunbaoCountInfo {
  int32_t xunbao_count = 0;
  std::optional<std::vector<int32_t>> flagAry;
  FIELDS(xunbao_count, flagAry)
};

// Asks for the treasure hunt's front page: its library, points, count awards and records.
struct CSFirstPageDataReq {
  MSG_CLASS(CSFirstPageDataReq)
  NO_FIELDS()
};

// Asks for the draw warehouse's contents (answered by SCWearHouseDataFrom).
struct CSReturnWarehouseDataReq {
  MSG_CLASS(CSReturnWarehouseDataReq)
  NO_FIELDS()
};

// Moves a warehouse item into the bag: `series` the item, 0 every item.
struct CSMovetoBagReq {
  MSG_CLASS(CSMovetoBagReq)
  int64_t series = 0;
  FIELDS(series)
};

// One draw: `type_index` the draw kind, 1 to 3 (the rows of the hunt's cost table).
struct CSXunbaoReq {
  MSG_CLASS(CSXunbaoReq)
  int32_t type_index = 0;
  FIELDS(type_index)
};

// A points purchase, for two features: the hunt's points shop sets `index` (the shop row from 1)
// and `count`; the points exchange for equipment sets `type_index` (the exchange group) and
// `index_id` (the row in the group). Each sends 0 in the other pair, so the server tells the two
// purchases apart.
struct CSIntegralExchangeBagReq {
  MSG_CLASS(CSIntegralExchangeBagReq)
  int32_t index = 0;
  int32_t count = 0;
  int32_t type_index = 0;
  int32_t index_id = 0;
  FIELDS(index, count, type_index, index_id)
};

// Uses the warehouse's experience items at once (answered by SCMoveToBag with their series).
struct CSDmkjQuickUseExpItem {
  MSG_CLASS(CSDmkjQuickUseExpItem)
  NO_FIELDS()
};

// Claims a count award: `index` the award from 1.
struct CSGetExploreAward {
  MSG_CLASS(CSGetExploreAward)
  int32_t index = 0;
  FIELDS(index)
};

// The draw warehouse's whole contents, replacing what the client held.
struct SCWearHouseDataFrom {
  MSG_CLASS(SCWearHouseDataFrom)
  std::vector<MsgExploreItemRecord> storage_list;
  FIELDS(storage_list)
};

// The warehouse items that went into the bag, by series (the bag's own messages bring them).
struct SCMoveToBag {
  MSG_CLASS(SCMoveToBag)
  std::vector<int64_t> item_list;
  FIELDS(item_list)
};

// A draw's result: the items drawn (they are in the warehouse already).
struct SCXunBaoResult {
  MSG_CLASS(SCXunBaoResult)
  std::vector<MsgExploreItemRecord> treasures;
  FIELDS(treasures)
};

// The player's own draw record, whole.
struct SCXunBaoRecord {
  MSG_CLASS(SCXunBaoRecord)
  std::vector<MsgXunBaoRecordLine> record_list;
  FIELDS(record_list)
};

// The server-wide draw record, whole.
struct SCXunBaoSerRecord {
  MSG_CLASS(SCXunBaoSerRecord)
  std::vector<MsgXunBaoSerRecordLine> record_list;
  FIELDS(record_list)
};

// The prize library the hunt draws from now (it picks the board, the count awards, the icon).
struct SCXunBaoConfigInfo {
  MSG_CLASS(SCXunBaoConfigInfo)
  int32_t lib_index = 0;
  FIELDS(lib_index)
};

// The player's hunt points as the server counts them.
struct SCFlushXunbaoJiFen {
  MSG_CLASS(SCFlushXunbaoJiFen)
  int64_t xunbao_jifen = 0;
  FIELDS(xunbao_jifen)
};

// The count awards' state.
struct SCXunbaoAwardInfo {
  MSG_CLASS(SCXunbaoAwardInfo)
  MsgXunbaoCountInfo info;
  FIELDS(info)
};

// One item that went from a draw into the bag: its icon flies to the warehouse buttons.
struct SCXunBaoEquip {
  MSG_CLASS(SCXunBaoEquip)
  MsgExploreItemRecord equip;
  FIELDS(equip)
};

// The messages of this header, each named once: explore_msg.cpp registers them and
// explore_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define EXPLORE_MESSAGES(X)                                                                                  \
  X(CSFirstPageDataReq) X(CSReturnWarehouseDataReq) X(CSMovetoBagReq) X(CSXunbaoReq) X(CSIntegralExchangeBagReq) \
  X(CSDmkjQuickUseExpItem) X(CSGetExploreAward) X(SCWearHouseDataFrom) X(SCMoveToBag) X(SCXunBaoResult)         \
  X(SCXunBaoRecord) X(SCXunBaoSerRecord) X(SCXunBaoConfigInfo) X(SCFlushXunbaoJiFen) X(SCXunbaoAwardInfo)       \
  X(SCXunBaoEquip)
EXPLORE_MESSAGES(MSG_CODEC_EXTERN)
