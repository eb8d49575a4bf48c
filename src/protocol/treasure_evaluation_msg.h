#pragma once
// The activity storage's messages: the block 20600 of the treasure hunts' area (request 20601,
// message 20651). The storage keeps what the time-limited draws give, each record marked with
// the draw's store class.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSEvaluationStorageGet = 20601,
  SCEvaluationStorageInfo = 20651,
};
}  // namespace msg_type

// Takes the storage's records of store class `store_class` out into the bag (`op` 0: all of
// them).
struct CSEvaluationStorageGet {
  MSG_CLASS(CSEvaluationStorageGet)
  int32_t op = 0;
  int32_t store_class = 0;
  FIELDS(op, store_class)
};

// The whole storage (replaces what the client had); each record's `btStoreClass` names its draw.
struct SCEvaluationStorageInfo {
  MSG_CLASS(SCEvaluationStorageInfo)
  std::vector<MsgItemRecord> storage_list;
  FIELDS(storage_list)
};

#define TREASURE_EVALUATION_MESSAGES(X) X(CSEvaluationStorageGet) X(SCEvaluationStorageInfo)
TREASURE_EVALUATION_MESSAGES(MSG_CODEC_EXTERN)
