#pragma once
// The experience trial: the ladder of layers the player climbs, the idle yield the passed layers
// accrue on the server, and the result of a layer fight.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the trial's block: requests from 15501, server messages from 15551
  CSReqLilian = 15501,
  SCLilianInfo = 15551,
  SCLilianRewardsInfo = 15552,
  SCLilianWin = 15553,
};
}  // namespace msg_type

// type: 1 challenge the next layer; 2 ask for the accrued rewards; 3 take them.
struct CSReqLilian {
  MSG_CLASS(CSReqLilian)
  int32_t type = 0;
  FIELDS(type)
};

// checkLevel: the layers passed (the highest layer passed, 0 none); starTime: the start of the
// current accrual in the server's message time units (0: none yet).
struct SCLilianInfo {
  MSG_CLASS(SCLilianInfo)
  int32_t checkLevel = 0;
  int64_t starTime = 0;
  FIELDS(checkLevel, starTime)
};

// An accrued award: the item id (0 with a currency's award type), the award type and the count.
struct MsgLilianAward {
  int32_t id = 0;
  int32_t type = 0;
  int64_t count = 0;
  FIELDS(id, type, count)
};

// hangUpTriTime: the seconds left of the yield boost; data: the rewards accrued so far.
struct SCLilianRewardsInfo {
  MSG_CLASS(SCLilianRewardsInfo)
  int32_t hangUpTriTime = 0;
  std::vector<MsgLilianAward> data;
  FIELDS(hangUpTriTime, data)
};

// The result of a layer fight: isWin above 0 won; anything else, or no isWin at all, lost.
struct SCLilianWin {
  MSG_CLASS(SCLilianWin)
  std::optional<int32_t> isWin;
  FIELDS(isWin)
};

// The messages of this header, each named once: lilian_msg.cpp registers them and
// lilian_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define LILIAN_MESSAGES(X) \
  X(CSReqLilian) X(SCLilianInfo) X(SCLilianRewardsInfo) X(SCLilianWin)
LILIAN_MESSAGES(MSG_CODEC_EXTERN)
