#pragma once
// Full-package reward: the claim of the one-time reward once the full package is downloaded.
#include <array>
#include <cstdint>
#include <tuple>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // full-package reward (from the top of the range down)
  CSCompPackGetAward = 1999,
  SCCompPackGetAwardRet = 1998,
};
}  // namespace msg_type

// Claims the reward; no fields.
struct CSCompPackGetAward {
  MSG_CLASS(CSCompPackGetAward)
  NO_FIELDS()
};

// RetStat: 1 the reward was granted; anything else refused.
struct SCCompPackGetAwardRet {
  MSG_CLASS(SCCompPackGetAwardRet)
  int32_t RetStat = 0;
  FIELDS(RetStat)
};

// The messages of this header, each named once: comp_pack_msg.cpp registers them and comp_pack_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define COMP_PACK_MESSAGES(X) \
  X(CSCompPackGetAward) X(SCCompPackGetAwardRet)
COMP_PACK_MESSAGES(MSG_CODEC_EXTERN)
