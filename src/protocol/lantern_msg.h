#pragma once
// The lantern celebration: its open state and the records of its six sub-activities, pushed by
// the server, and its one request. The server sends the state after the main role's information
// and the Info after every change; the client never asks for either.
#include <cstdint>
#include <map>
#include <optional>

#include "base/fields.h"
#include "protocol/festival_records.h"
#include "protocol/lantern_records.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the lantern celebration's block: requests from 19701, server messages from 19751
  CSReqCommonActivityView35 = 19701,
  SCOTCommonNewActivityView35_State = 19751,
  SCOTCommonNewActivityView35_Info = 19752,
};
}  // namespace msg_type

// The celebration's state: `nState` 1 while it is open (any other value: closed); `openDay`
// the celebration's day, which the client does not read.
struct SCOTCommonNewActivityView35_State {
  MSG_CLASS(SCOTCommonNewActivityView35_State)
  int32_t nState = 0;
  std::optional<int32_t> openDay;
  FIELDS(nState, openDay)
};

// The sub-activities' records: `nType` 0 when it carries all six, else the server type of the
// one it carries; `tData` server type -> that sub-activity's record as its bytes, decoded by the
// record type (lantern_records.h) that the type's sub-activity has.
struct SCOTCommonNewActivityView35_Info {
  MSG_CLASS(SCOTCommonNewActivityView35_Info)
  int32_t nType = 0;
  std::map<int32_t, FestivalSubRecord> tData;
  FIELDS(nType, tData)
};

// The celebration's one request: `act_type` the sub-activity's server type, `param1` and
// `param2` what its tab asks (a claim, a purchase, a draw and its count, a refresh).
struct CSReqCommonActivityView35 {
  MSG_CLASS(CSReqCommonActivityView35)
  int32_t act_type = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  FIELDS(act_type, param1, param2)
};

// The messages of this header, each named once: lantern_msg.cpp registers them and
// lantern_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define LANTERN_MESSAGES(X) \
  X(SCOTCommonNewActivityView35_State) X(SCOTCommonNewActivityView35_Info) X(CSReqCommonActivityView35)
LANTERN_MESSAGES(MSG_CODEC_EXTERN)
