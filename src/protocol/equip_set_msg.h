#pragma once
// Special equipment sets and slot growth: requests.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// Puts on a piece of the four-saints (official seal) equipment: series is the item's instance.
struct CSPutOnItemEquip {
  MSG_CLASS(CSPutOnItemEquip)
  int64_t series = 0;
  FIELDS(series)
};
