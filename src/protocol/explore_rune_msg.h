#pragma once
// The rune hunt's messages: the block 20100 of the treasure hunts' area (requests from 20101,
// server messages from 20151). Item records are the treasure hunt's.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/explore_msg.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSRuneStoreDataReq = 20101,
  CSRuneMovetoBagReq = 20102,
  CSRuneXunbaoReq = 20103,
  CSRuneAllRecordReq = 20104,
  CSRuneLibIndexReq = 20105,
  CSRuneRewardReq = 20106,
  SCRuneStoreData = 20151,
  SCRuneMoveToBag = 20152,
  SCRuneLibIndex = 20153,
  SCRuneAllRecord = 20154,
  SCRuneRewardInfo = 20155,
  SCRuneXunBaoResult = 20156,
};
}  // namespace msg_type

// Asks for the rune warehouse (answered by SCRuneStoreData).
struct CSRuneStoreDataReq {
  MSG_CLASS(CSRuneStoreDataReq)
  NO_FIELDS()
};

// Moves the rune warehouse item `series` into the bag; 0 moves every item.
struct CSRuneMovetoBagReq {
  MSG_CLASS(CSRuneMovetoBagReq)
  int64_t series = 0;
  FIELDS(series)
};

// One rune draw of kind `type_index` (1 to 3).
struct CSRuneXunbaoReq {
  MSG_CLASS(CSRuneXunbaoReq)
  int32_t type_index = 0;
  FIELDS(type_index)
};

// Asks for the own and the server-wide rune draw records.
struct CSRuneAllRecordReq {
  MSG_CLASS(CSRuneAllRecordReq)
  NO_FIELDS()
};

// Asks for the rune library the hunt draws from now.
struct CSRuneLibIndexReq {
  MSG_CLASS(CSRuneLibIndexReq)
  NO_FIELDS()
};

// Claims target reward row `nIndex` (from 1).
struct CSRuneRewardReq {
  MSG_CLASS(CSRuneRewardReq)
  int32_t nIndex = 0;
  FIELDS(nIndex)
};

// The rune warehouse's whole contents.
struct SCRuneStoreData {
  MSG_CLASS(SCRuneStoreData)
  std::vector<MsgExploreItemRecord> storage_list;
  FIELDS(storage_list)
};

// The rune warehouse items that went into the bag, by series.
struct SCRuneMoveToBag {
  MSG_CLASS(SCRuneMoveToBag)
  std::vector<int64_t> item_list;
  FIELDS(item_list)
};

// The rune library the hunt draws from now (it picks the prize show).
struct SCRuneLibIndex {
  MSG_CLASS(SCRuneLibIndex)
  int32_t lib_index = 0;
  FIELDS(lib_index)
};

// The own (`record_per_list`) and the server-wide (`record_ser_list`) rune draw records, whole.
struct SCRuneAllRecord {
  MSG_CLASS(SCRuneAllRecord)
  std::vector<MsgXunBaoRecordLine> record_per_list;
  std::vector<MsgXunBaoSerRecordLine> record_ser_list;
  FIELDS(record_per_list, record_ser_list)
};

// The target rewards: `reward_flag` the taken rows (row k is bit k - 1, the lowest first),
// `total_times` the draws counted toward them, `end_time` (server Unix seconds) the end of the
// HUD icon's countdown.
struct SCRuneRewardInfo {
  MSG_CLASS(SCRuneRewardInfo)
  int64_t end_time = 0;
  uint32_t reward_flag = 0;
  int32_t total_times = 0;
  FIELDS(end_time, reward_flag, total_times)
};

// A rune draw's result: the items drawn (they are in the rune warehouse already).
struct SCRuneXunBaoResult {
  MSG_CLASS(SCRuneXunBaoResult)
  std::vector<MsgExploreItemRecord> treasures;
  FIELDS(treasures)
};

// The messages of this header, each named once: explore_rune_msg.cpp registers them and
// explore_rune_msg_codec.cpp compiles their codec.
#define EXPLORE_RUNE_MESSAGES(X)                                                                           \
  X(CSRuneStoreDataReq) X(CSRuneMovetoBagReq) X(CSRuneXunbaoReq) X(CSRuneAllRecordReq) X(CSRuneLibIndexReq) \
  X(CSRuneRewardReq) X(SCRuneStoreData) X(SCRuneMoveToBag) X(SCRuneLibIndex) X(SCRuneAllRecord)            \
  X(SCRuneRewardInfo) X(SCRuneXunBaoResult)
EXPLORE_RUNE_MESSAGES(MSG_CODEC_EXTERN)
