#pragma once
// The treasure hunts' and draws' messages. Their numbers are the area 20000 - 20999: requests
// from 20001, server messages from 20051.
#include <cstdint>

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
  SCWearHouseDataFrom = 20051,
  SCMoveToBag = 20052,
};
}  // namespace msg_type

// Asks for the treasure hunt's front page: its libraries, records and counts.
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

// The draw warehouse's whole contents, replacing what the client held.
struct SCWearHouseDataFrom {
  MSG_CLASS(SCWearHouseDataFrom)
  std::vector<MsgItemRecord> storage_list;
  FIELDS(storage_list)
};

// The warehouse items that went into the bag, by series (the bag's own messages bring them).
struct SCMoveToBag {
  MSG_CLASS(SCMoveToBag)
  std::vector<int64_t> item_list;
  FIELDS(item_list)
};

// The messages of this header, each named once: explore_msg.cpp registers them and
// explore_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define EXPLORE_MESSAGES(X) \
  X(CSFirstPageDataReq) X(CSReturnWarehouseDataReq) X(CSMovetoBagReq) X(SCWearHouseDataFrom) X(SCMoveToBag)
EXPLORE_MESSAGES(MSG_CODEC_EXTERN)
