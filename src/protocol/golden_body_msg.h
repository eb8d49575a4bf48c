#pragma once
// The golden body: its level-up request (which also activates it at level 0) and the wear
// request of a bag piece. The level and the circle soul arrive as role attributes, the worn
// pieces as worn-equipment changes.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the golden body (requests from 10501)
  CSReqGoldenBodyInfo = 10501,
  CSGoldenBodyWearEquip = 10502,
};
}  // namespace msg_type

// Activates the golden body at level 0, else raises it one level.
struct CSReqGoldenBodyInfo {
  MSG_CLASS(CSReqGoldenBodyInfo)
  NO_FIELDS()
};

// Wears the bag piece of that series in its golden-body position.
struct CSGoldenBodyWearEquip {
  MSG_CLASS(CSGoldenBodyWearEquip)
  int64_t series = 0;
  FIELDS(series)
};

// The messages of this header, each named once: golden_body_msg.cpp registers them and
// golden_body_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define GOLDEN_BODY_MESSAGES(X) X(CSReqGoldenBodyInfo) X(CSGoldenBodyWearEquip)
GOLDEN_BODY_MESSAGES(MSG_CODEC_EXTERN)
