#pragma once
// The season pass: the season stage, how many seasons have opened and whether the pass is on.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the season pass's block: requests from 15401, server messages from 15451
  SCZhanLingInfo = 15451,
};
}  // namespace msg_type

// saiji_count: the season stage (1 the first season, counting on past the last season's number);
// cur_session: the seasons opened so far; is_open: 1 while the season pass is on. Sent after the
// main role's information and at each change.
struct SCZhanLingInfo {
  MSG_CLASS(SCZhanLingInfo)
  int32_t saiji_count = 0;
  int32_t cur_session = 0;
  int32_t is_open = 0;
  FIELDS(saiji_count, cur_session, is_open)
};

// The messages of this header, each named once: zhan_ling_msg.cpp registers them and
// zhan_ling_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define ZHAN_LING_MESSAGES(X) \
  X(SCZhanLingInfo)
ZHAN_LING_MESSAGES(MSG_CODEC_EXTERN)
