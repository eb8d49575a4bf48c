#pragma once
// Character growth tracks: the server's result of an upgrade or state operation of any feature,
// which the chop-kill controller receives for the whole client.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // character growth tracks: requests from 28001, server messages from 28051
  SCOpResult = 28051,
};
}  // namespace msg_type

// opType: the operation's kind (OpTypeResult, config/server/common_def.h); nResult: its outcome
// (1 success for the upgrade kinds; a count or a value for the others).
struct SCOpResult {
  MSG_CLASS(SCOpResult)
  int32_t opType = 0;
  int32_t nResult = 0;
  FIELDS(opType, nResult)
};

// The messages of this header, each named once: chop_kill_msg.cpp registers them and
// chop_kill_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define CHOP_KILL_MESSAGES(X) \
  X(SCOpResult)
CHOP_KILL_MESSAGES(MSG_CODEC_EXTERN)
