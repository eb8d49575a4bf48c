#pragma once
// Full-package reward: the claim of the one-time reward once the full package is downloaded.
#include <array>
#include <cstdint>
#include <tuple>

#include "base/fields.h"
#include "protocol/msg_types.h"

// Claims the reward; no fields.
struct CSCompPackGetAward {
  MSG_CLASS(CSCompPackGetAward)
  NO_FIELDS()
};

// RetStat: 1 the reward was granted; anything else refused.
struct SCCompPackGetAwardRet {
  MSG_CLASS(SCCompPackGetAwardRet)
  int32_t RetStat = 0;
  FIELDS(RetStat)
};
