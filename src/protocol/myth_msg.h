#pragma once
// The myth tower: the result of a battle on it.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // myth tower
  SCMythBattleCallBack = 15052,
};
}  // namespace msg_type

// curr_floor: the floor the player stands on after the battle.
struct SCMythBattleCallBack {
  MSG_CLASS(SCMythBattleCallBack)
  int32_t curr_floor = 0;
  FIELDS(curr_floor)
};

// The messages of this header, each named once: myth_msg.cpp registers them and myth_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MYTH_MESSAGES(X) \
  X(SCMythBattleCallBack)
MYTH_MESSAGES(MSG_CODEC_EXTERN)
