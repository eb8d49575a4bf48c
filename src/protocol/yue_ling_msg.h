#pragma once
// The YueLing tower: the floor the player has reached.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCYueLingTowerInfo = 15151,
};
}  // namespace msg_type

// curr_floor: the YueLing tower floor the player has reached (0: none yet). Sent after the main
// role's information and again whenever the floor changes.
struct SCYueLingTowerInfo {
  MSG_CLASS(SCYueLingTowerInfo)
  int32_t curr_floor = 0;
  FIELDS(curr_floor)
};

// The messages of this header, each named once: yue_ling_msg.cpp registers them and
// yue_ling_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define YUE_LING_MESSAGES(X) \
  X(SCYueLingTowerInfo)
YUE_LING_MESSAGES(MSG_CODEC_EXTERN)
