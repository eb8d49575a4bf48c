#pragma once
// Scene map and teleport requests.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// transmit_type: a TelePort kind; the values by kind (enTpToNpcAtSameScene: NPC id, its scene
// id); param_value_3 is 0 when the kind needs no third value.
struct CSCommonTelePort {
  MSG_CLASS(CSCommonTelePort)
  int32_t transmit_type = 0;
  int32_t param_value_1 = 0;
  int32_t param_value_2 = 0;
  int32_t param_value_3 = 0;
  FIELDS(transmit_type, param_value_1, param_value_2, param_value_3)
};
