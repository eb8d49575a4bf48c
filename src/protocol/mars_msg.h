#pragma once
// The fighting companion and the mounts: requests.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// A companion operation: opType names it (1: a companion was activated).
struct CSMarsOperate {
  MSG_CLASS(CSMarsOperate)
  int32_t opType = 0;
  FIELDS(opType)
};

// Sets the fighting companion: id is the companion's position counted from 0.
struct CSSetMarsState {
  MSG_CLASS(CSSetMarsState)
  int32_t id = 0;
  FIELDS(id)
};

// The war-spirit skill is used.
struct CSMarsSkillUse {
  MSG_CLASS(CSMarsSkillUse)
  NO_FIELDS()
};

// Puts on a piece of ride equipment: nSeries is the item's instance.
struct CSTakeOnRideEquip {
  MSG_CLASS(CSTakeOnRideEquip)
  int64_t nSeries = 0;
  FIELDS(nSeries)
};
