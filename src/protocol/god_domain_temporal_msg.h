#pragma once
// The two time-limited contribution events: the god-domain event and the myth era. The server
// pushes an event's whole state whenever it changes; the client's one request claims a
// contribution milestone. Both events speak the same fields; only their classes differ. Their
// numbers sit in the activity range (18000 - 18999).
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the time-limited contribution events
  CSGodFieldActReq = 18040,
  CSMythEraReq = 18041,
  SCGodFieldActInfo = 18540,
  SCGodEraInfo = 18541,
};
}  // namespace msg_type

// An event's state: `isOpen` 1 while it runs (any other value: closed), `taskList` the progress
// of each task row by its position, `rankList` the names of the top contributors by rank (an
// empty name is a vacant rank), `mineGx` the player's own contribution, `getFlagValue` the
// claimed milestones as bits (bit i - 1 for milestone i).
struct GodDomainStateFields {
  int32_t isOpen = 0;
  std::vector<int32_t> taskList;
  std::vector<std::string> rankList;
  int64_t mineGx = 0;
  int64_t getFlagValue = 0;
  FIELDS(isOpen, taskList, rankList, mineGx, getFlagValue)
};
// The god-domain event's state.
struct SCGodFieldActInfo : GodDomainStateFields {
  MSG_CLASS(SCGodFieldActInfo)
};
// The myth era's state.
struct SCGodEraInfo : GodDomainStateFields {
  MSG_CLASS(SCGodEraInfo)
};

// An event request: `opType` 2 claims milestone `index` (its 1-based position in the event's
// milestone table).
struct GodDomainReqFields {
  int32_t opType = 0;
  int32_t index = 0;
  FIELDS(opType, index)
};
struct CSGodFieldActReq : GodDomainReqFields {
  MSG_CLASS(CSGodFieldActReq)
};
struct CSMythEraReq : GodDomainReqFields {
  MSG_CLASS(CSMythEraReq)
};

// The messages of this header, each named once: god_domain_temporal_msg.cpp registers them and god_domain_temporal_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define GOD_DOMAIN_TEMPORAL_MESSAGES(X) \
  X(SCGodFieldActInfo) X(SCGodEraInfo) X(CSGodFieldActReq) X(CSMythEraReq)
GOD_DOMAIN_TEMPORAL_MESSAGES(MSG_CODEC_EXTERN)
