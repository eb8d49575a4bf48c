#pragma once
// Cross-server play: requests.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // cross-server play (requests from 14001, server messages from 14051)
  CSCrossKingBattleReq = 14001,
};
}  // namespace msg_type

// The cross-server king battle's requests: opType names the operation (5: cancel the running
// one-on-one match), index its argument; an unused one is 0.
struct CSCrossKingBattleReq {
  MSG_CLASS(CSCrossKingBattleReq)
  int32_t opType = 0;
  int32_t index = 0;
  FIELDS(opType, index)
};

// The messages of this header, each named once: cross_msg.cpp registers them and cross_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CROSS_MESSAGES(X) \
  X(CSCrossKingBattleReq)
CROSS_MESSAGES(MSG_CODEC_EXTERN)
