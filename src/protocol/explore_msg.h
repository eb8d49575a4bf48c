#pragma once
// The treasure hunts' and draws' messages. Their numbers are the area 20000 - 20999: requests
// from 20001, server messages from 20051.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSFirstPageDataReq = 20001,
};
}  // namespace msg_type

// Asks for the treasure hunt's front page: its libraries, records and counts.
struct CSFirstPageDataReq {
  MSG_CLASS(CSFirstPageDataReq)
  NO_FIELDS()
};

// The messages of this header, each named once: explore_msg.cpp registers them and
// explore_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define EXPLORE_MESSAGES(X) X(CSFirstPageDataReq)
EXPLORE_MESSAGES(MSG_CODEC_EXTERN)
