#pragma once
// Death and revive: the server's death notice with the killer and the automatic revive time,
// the paid in-place revive count, and the revive request.
#include <cstdint>
#include <string>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSFuhuoReq = 12020,
  SCFuhuoAck = 12190,
  SCPlaceReliveConsumeDouble = 12191,
};
}  // namespace msg_type

// The revive kinds of CSFuhuoReq.
namespace REALIVE_TYPE {
inline constexpr int32_t REALIVE_TYPE_BACK_HOME = 1;  // at the scene's revive point, free
inline constexpr int32_t REALIVE_TYPE_HERE_GOLD = 2;  // where the role fell, for gold
}  // namespace REALIVE_TYPE

// The main role died: killer_name (another player's or a monster's name, "" unknown) and
// auto_fuhuo_time, seconds until the server revives the role on its own.
struct SCFuhuoAck {
  MSG_CLASS(SCFuhuoAck)
  std::string killer_name;
  int32_t auto_fuhuo_time = 0;
  FIELDS(killer_name, auto_fuhuo_time)
};

// place_relive_consume_double: the paid in-place revives so far, which set the next price
// (0: the next in-place revive is free).
struct SCPlaceReliveConsumeDouble {
  MSG_CLASS(SCPlaceReliveConsumeDouble)
  int32_t place_relive_consume_double = 0;
  FIELDS(place_relive_consume_double)
};

// fuhuo_type: a REALIVE_TYPE.
struct CSFuhuoReq {
  MSG_CLASS(CSFuhuoReq)
  int32_t fuhuo_type = 0;
  FIELDS(fuhuo_type)
};

// The messages of this header, each named once: fuhuo_msg.cpp registers them and fuhuo_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define FUHUO_MESSAGES(X) \
  X(SCFuhuoAck) X(SCPlaceReliveConsumeDouble) X(CSFuhuoReq)
FUHUO_MESSAGES(MSG_CODEC_EXTERN)
