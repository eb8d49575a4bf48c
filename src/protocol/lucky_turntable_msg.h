#pragma once
// The lucky turntable's request. Its state and records come in SCLuckyTurntableInfo
// (offer_state_msg.h), which the function-opening gate reads too. Block 20400 of the treasure
// hunts and draws (20000 - 20999).
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSLuckyTurntableReq = 20401,
};
}  // namespace msg_type

// reqType: 1 draw, 2 claim the drawn cell, 3 ask for the server-wide records, 4 ask for the
// player's own records.
struct CSLuckyTurntableReq {
  MSG_CLASS(CSLuckyTurntableReq)
  int32_t reqType = 0;
  FIELDS(reqType)
};

// The messages of this header, each named once: lucky_turntable_msg.cpp registers them and
// lucky_turntable_msg_codec.cpp compiles their codec, which every other user of this header only
// calls.
#define LUCKY_TURNTABLE_MESSAGES(X) X(CSLuckyTurntableReq)
LUCKY_TURNTABLE_MESSAGES(MSG_CODEC_EXTERN)
