#pragma once
// The appearance event: its whole state, pushed by the server, and the one claim request.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the appearance event's block: requests from 19801, server messages from 19851
  CSFengShenFashionReq = 19801,
  SCFengShenFashionInfo = 19851,
};
}  // namespace msg_type

// The event's whole state, sent after the main role's information and after every change:
// task_state: the task flags as bits, flag t (bit t - 1) set once task t (a TaskConfig index)
// is finished; award_state: the reward flags, flag k set once reward k (row k of the event's
// List, tab k of its window) is claimed; activity_leftTime: the seconds the event still runs
// when the message is sent, 0 while it does not run.
struct SCFengShenFashionInfo {
  MSG_CLASS(SCFengShenFashionInfo)
  uint32_t task_state = 0;
  uint32_t award_state = 0;
  int32_t activity_leftTime = 0;
  FIELDS(task_state, award_state, activity_leftTime)
};

// Claims reward `index` (1 to 5, the tab and the List row). The answer is the next
// SCFengShenFashionInfo.
struct CSFengShenFashionReq {
  MSG_CLASS(CSFengShenFashionReq)
  int32_t index = 0;
  FIELDS(index)
};

// The messages of this header, each named once: be_god_cloth_msg.cpp registers them and
// be_god_cloth_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define BE_GOD_CLOTH_MESSAGES(X) \
  X(SCFengShenFashionInfo) X(CSFengShenFashionReq)
BE_GOD_CLOTH_MESSAGES(MSG_CODEC_EXTERN)
