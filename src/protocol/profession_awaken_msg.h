#pragma once
// The profession awakening's request, which also claims the holy awakening's contribution steps.
// Block 18050 of the daily activities and their neighbours (18000 - 18999).
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSAwakenTaskReq = 18050,
};
}  // namespace msg_type

// op 1 claims the holy awakening's contribution step `index` (its 1-based position in the
// step table).
struct CSAwakenTaskReq {
  MSG_CLASS(CSAwakenTaskReq)
  int32_t op = 0;
  int32_t index = 0;
  FIELDS(op, index)
};

// The messages of this header, each named once: profession_awaken_msg.cpp registers them and
// profession_awaken_msg_codec.cpp compiles their codec, which every other user of this header
// only calls.
#define PROFESSION_AWAKEN_MESSAGES(X) X(CSAwakenTaskReq)
PROFESSION_AWAKEN_MESSAGES(MSG_CODEC_EXTERN)
