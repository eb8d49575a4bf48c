#pragma once
// The four symbols: the level request of one system and the levels of all four.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the four symbols (requests from 10401, server messages from 10451)
  CSFourInages = 10401,
  SCFourInagesInfo = 10451,
};
}  // namespace msg_type

// Raises one four-symbols system a level: param_1 is its system index (1 red bird, 2 blue
// dragon, 3 white tiger, 4 black tortoise).
struct CSFourInages {
  MSG_CLASS(CSFourInages)
  int32_t param_1 = 0;
  FIELDS(param_1)
};

// The four systems' levels, system 1 at element 0 (0: not activated); a system the list does not
// reach is at level 0.
struct SCFourInagesInfo {
  MSG_CLASS(SCFourInagesInfo)
  std::vector<int32_t> tLevelList;
  FIELDS(tLevelList)
};

// The messages of this header, each named once: four_inages_msg.cpp registers them and
// four_inages_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define FOUR_INAGES_MESSAGES(X) X(CSFourInages) X(SCFourInagesInfo)
FOUR_INAGES_MESSAGES(MSG_CODEC_EXTERN)
