#pragma once
// The hundred-server celebration's messages. Its numbers are the block 7900 - 7999 of the
// recharge, offers and gift packs area: requests from 7901, server messages from 7951.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSHunRedActReq = 7901,
  CSReqHunRedActInfo = 7902,
};
}  // namespace msg_type

// An action of the hundred-server activity: `actType` the sub-activity (0: all of them),
// `index` the row it is about and `grade` its tier (0 when not given). The festival host window
// of the same celebration sends it too, with its server type, action and count in these three
// places: the same three numbers on the wire.
struct CSHunRedActReq {
  int32_t actType = 0;
  int32_t index = 0;
  int32_t grade = 0;
  FIELDS(actType, index, grade)
  MSG_CLASS(CSHunRedActReq)
};

// Asks for the state of the activity's sub-activity `actType` (0: every sub-activity).
struct CSReqHunRedActInfo {
  int32_t actType = 0;
  FIELDS(actType)
  MSG_CLASS(CSReqHunRedActInfo)
};

// The messages of this header, each named once: hund_red_activity_msg.cpp registers them and
// hund_red_activity_msg_codec.cpp compiles their codec, which every other user of this header
// only calls.
#define HUND_RED_ACTIVITY_MESSAGES(X) X(CSHunRedActReq) X(CSReqHunRedActInfo)
HUND_RED_ACTIVITY_MESSAGES(MSG_CODEC_EXTERN)
