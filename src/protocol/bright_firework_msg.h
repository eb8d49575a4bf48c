#pragma once
// The New-Year fireworks: the server's announcement that fireworks go off.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the New-Year fireworks' block: requests from 19901, server messages from 19951
  SCShowNewYearFire = 19951,
};
}  // namespace msg_type

// Fireworks go off: its arrival is the whole message, it carries no field.
struct SCShowNewYearFire {
  MSG_CLASS(SCShowNewYearFire)
  NO_FIELDS()
};

// The messages of this header, each named once: bright_firework_msg.cpp registers them and
// bright_firework_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define BRIGHT_FIREWORK_MESSAGES(X) \
  X(SCShowNewYearFire)
BRIGHT_FIREWORK_MESSAGES(MSG_CODEC_EXTERN)
