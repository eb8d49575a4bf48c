#pragma once
// The scene map: teleport requests.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// A teleport: transmit_type names the kind (enTpToNpcAtSameScene: to an NPC, with its id and its
// scene id as the first two values); an unused value is 0.
struct CSCommonTelePort {
  MSG_CLASS(CSCommonTelePort)
  int32_t transmit_type = 0;
  int32_t param_value_1 = 0;
  int32_t param_value_2 = 0;
  int32_t param_value_3 = 0;
  FIELDS(transmit_type, param_value_1, param_value_2, param_value_3)
};
