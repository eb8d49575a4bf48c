#pragma once
// The idle hang-up: the requests to start hanging up in an area, to stop, to preview the reward
// accrued so far and to take it, and the server's answers and its login notice. The accrual is
// the server's: the client only asks and keeps the answers.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development). Our
// own block of the idle area, to confirm with the server: requests from 15301, server
// messages from 15351.
namespace msg_type {
enum : uint16_t {
  CSStartHangUp = 15301,
  CSStopHangUp = 15302,
  CSShowRewadHangUp = 15303,
  CSGetRewadHangUp = 15304,
  SCStartHangUp = 15351,
  SCStopHangUp = 15352,
  SCShowRewadHangUp = 15353,
  SCGetRewadHangUp = 15354,
  SCGetLoginHangUp = 15355,
};
}  // namespace msg_type

// act_id: the position (from 1) of the chosen area in the hang-up area table.
struct CSStartHangUp {
  MSG_CLASS(CSStartHangUp)
  int32_t act_id = 0;
  FIELDS(act_id)
};

// Stops the current hang-up.
struct CSStopHangUp {
  MSG_CLASS(CSStopHangUp)
  NO_FIELDS()
};

// Asks for a preview of the reward accrued so far.
struct CSShowRewadHangUp {
  MSG_CLASS(CSShowRewadHangUp)
  NO_FIELDS()
};

// Takes the accrued reward into the bag.
struct CSGetRewadHangUp {
  MSG_CLASS(CSGetRewadHangUp)
  NO_FIELDS()
};

// hangUpAreaId: the area's id as the area table's areaId names it; hangUpTime: the start, in
// the server's message time unit.
struct SCStartHangUp {
  MSG_CLASS(SCStartHangUp)
  int32_t hangUpAreaId = 0;
  double hangUpTime = 0;
  FIELDS(hangUpAreaId, hangUpTime)
};

// hangUpAreaId: the area that stopped (not read).
struct SCStopHangUp {
  MSG_CLASS(SCStopHangUp)
  int32_t hangUpAreaId = 0;
  FIELDS(hangUpAreaId)
};

// One accrued reward: type, the award type (absent: no item to show); its amount in count or
// in num.
struct MsgHangUpReward {
  std::optional<int32_t> type;
  int64_t count = 0;
  int64_t num = 0;
  FIELDS(type, count, num)
};

// baseReward: the rewards accrued so far (absent: none); count: the server's count, kept.
struct SCShowRewadHangUp {
  MSG_CLASS(SCShowRewadHangUp)
  std::vector<MsgHangUpReward> baseReward;
  int32_t count = 0;
  FIELDS(baseReward, count)
};

// The reward was taken.
struct SCGetRewadHangUp {
  MSG_CLASS(SCGetRewadHangUp)
  NO_FIELDS()
};

// The login notice of a role still hanging up.
struct SCGetLoginHangUp {
  MSG_CLASS(SCGetLoginHangUp)
  NO_FIELDS()
};

// The messages of this header, each named once: hang_up_msg.cpp registers them and
// hang_up_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define HANG_UP_MESSAGES(X)                                                                            \
  X(CSStartHangUp) X(CSStopHangUp) X(CSShowRewadHangUp) X(CSGetRewadHangUp) X(SCStartHangUp)           \
      X(SCStopHangUp) X(SCShowRewadHangUp) X(SCGetRewadHangUp) X(SCGetLoginHangUp)
HANG_UP_MESSAGES(MSG_CODEC_EXTERN)
