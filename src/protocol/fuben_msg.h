#pragma once
// Dungeons: the experience dungeon's summon and monster-flush requests and the request to enter
// a task's dungeon.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// request_type: 0 buy a summon, 1 summon the mage, 3 flush the monsters; index: the entry the
// request is for (1 for the experience dungeon's buttons).
struct CSExpFbReq {
  MSG_CLASS(CSExpFbReq)
  int32_t request_type = 1;
  int32_t index = 1;
  FIELDS(request_type, index)
};

// taskId: the task whose dungeon the role enters.
struct CSEnterTaskFubenReq {
  MSG_CLASS(CSEnterTaskFubenReq)
  int32_t taskId = 0;
  FIELDS(taskId)
};
