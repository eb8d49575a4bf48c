#pragma once
// The medal book: the medals' levels as the server holds them, and the player's request to raise
// one medal by a level.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the medal book's block: requests from 29101, server messages from 29151
  CSMedalUpgrade = 29101,
  SCMedalInfo = 29151,
};
}  // namespace msg_type

// Raises medal `index` of page `page` by one level (the first raise of a medal at level 0
// activates it).
struct CSMedalUpgrade {
  MSG_CLASS(CSMedalUpgrade)
  int32_t page = 0;
  int32_t index = 0;
  FIELDS(page, index)
};

// One medal's level: its page and its place on the page (both from 1), and its level (0: not
// activated).
struct MsgMedalLevel {
  int32_t page = 0;
  int32_t index = 0;
  int32_t level = 0;
  FIELDS(page, index, level)
};

// The medals' levels, pushed unasked: with `pack` 1 the one entry `level_data` changed; with
// any other `pack` `level_list` is the whole book, its pages in order, each page's medals in
// order.
struct SCMedalInfo {
  MSG_CLASS(SCMedalInfo)
  int32_t pack = 0;
  MsgMedalLevel level_data;
  std::vector<std::vector<MsgMedalLevel>> level_list;
  FIELDS(pack, level_data, level_list)
};

// The messages of this header, each named once: medal_msg.cpp registers them and
// medal_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define MEDAL_MESSAGES(X) X(CSMedalUpgrade) X(SCMedalInfo)
MEDAL_MESSAGES(MSG_CODEC_EXTERN)
