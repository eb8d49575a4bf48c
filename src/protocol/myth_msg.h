#pragma once
// The myth tower: the result of a battle on it; the myth store's purchase, through which the
// tournament's score shop buys.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // myth tower: shares the area's first block (15001 is multi_guaji_msg.h's)
  SCMythBattleCallBack = 15052,
  // the myth's own block: requests from 15201, server messages from 15251
  CSBuyItemMythShop = 15202,
};
}  // namespace msg_type

// curr_floor: the floor the player stands on after the battle.
struct SCMythBattleCallBack {
  MSG_CLASS(SCMythBattleCallBack)
  int32_t curr_floor = 0;
  FIELDS(curr_floor)
};

// A purchase from the myth store: the store kind, the row's id and how many (each 0 when not
// given). The tournament's score shop sends it with its row's index.
struct CSBuyItemMythShop {
  MSG_CLASS(CSBuyItemMythShop)
  int32_t buy_type = 0;
  int32_t buy_id = 0;
  int32_t buy_count = 0;
  FIELDS(buy_type, buy_id, buy_count)
};

// The messages of this header, each named once: myth_msg.cpp registers them and myth_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MYTH_MESSAGES(X) \
  X(SCMythBattleCallBack) X(CSBuyItemMythShop)
MYTH_MESSAGES(MSG_CODEC_EXTERN)
