#pragma once
// Multi-player idle maps: the idle controller's request and the server's idle information.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // idle farming (requests from 15001, server messages from 15051)
  CSMultiGuaJiReq = 15001,
  SCMultiGuaJiInfo = 15051,
};
}  // namespace msg_type

// opType: 1 enter an idle map, 3 change the idle point, 4 leave the idle map.
struct CSMultiGuaJiReq {
  MSG_CLASS(CSMultiGuaJiReq)
  int32_t opType = 0;
  FIELDS(opType)
};

// protoType: 1 idle state (guajiState above 0 while idling, time: the idle's end in server Unix
// seconds), 2 the experience gained so far (exp), 3 the idle ended (back to the city), 4 the
// idle state alone (guajiState).
struct SCMultiGuaJiInfo {
  MSG_CLASS(SCMultiGuaJiInfo)
  int32_t protoType = 0;
  int32_t guajiState = 0;
  int64_t time = 0;
  int64_t exp = 0;
  FIELDS(protoType, guajiState, time, exp)
};

// The messages of this header, each named once: multi_guaji_msg.cpp registers them and multi_guaji_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MULTI_GUAJI_MESSAGES(X) \
  X(CSMultiGuaJiReq) X(SCMultiGuaJiInfo)
MULTI_GUAJI_MESSAGES(MSG_CODEC_EXTERN)
