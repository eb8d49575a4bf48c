#pragma once
// The myth tower: the result of a battle on it.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// curr_floor: the floor the player stands on after the battle.
struct SCMythBattleCallBack {
  MSG_CLASS(SCMythBattleCallBack)
  int32_t curr_floor = 0;
  FIELDS(curr_floor)
};
