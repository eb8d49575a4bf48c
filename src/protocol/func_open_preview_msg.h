#pragma once
// The feature preview: the preview's state with the claim flag of every feature, and the claim
// of one feature's reward.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // feature preview (from 2401 up, requests first; server messages from 2451)
  CSFuncOpenAwardReq = 2401,
  SCFuncOpenAward = 2451,
};
}  // namespace msg_type

// nState: above 0 while the preview runs, 0 once it has ended. tFlag: one flag per feature of
// the preview list, in list order (0 not reached, 1 reached and claimable, 2 claimed); a feature
// past the end of the list counts as 0.
struct SCFuncOpenAward {
  MSG_CLASS(SCFuncOpenAward)
  int32_t nState = 0;
  std::vector<int32_t> tFlag;
  FIELDS(nState, tFlag)
};

// nIndex: the feature (its place in the preview list, from 1) whose reward is claimed.
struct CSFuncOpenAwardReq {
  MSG_CLASS(CSFuncOpenAwardReq)
  int32_t nIndex = 0;
  FIELDS(nIndex)
};

// The messages of this header, each named once: func_open_preview_msg.cpp registers them and func_open_preview_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define FUNC_OPEN_PREVIEW_MESSAGES(X) \
  X(SCFuncOpenAward) X(CSFuncOpenAwardReq)
FUNC_OPEN_PREVIEW_MESSAGES(MSG_CODEC_EXTERN)
