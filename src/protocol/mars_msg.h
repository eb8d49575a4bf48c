#pragma once
// The fighting companion and the mounts: the companion list with each companion's state, the
// fight switch, the companion operations and the ride equipment.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// One companion: id and state (1 resting, 2 fighting).
struct MarsInfo {
  int32_t id = 0;
  int32_t state = 1;
  FIELDS(id, state)
};

// Every companion of the role, and the body-training level (0: none yet).
struct SCMarsList {
  MSG_CLASS(SCMarsList)
  std::vector<MarsInfo> list;
  int32_t liantiLevel = 0;
  FIELDS(list, liantiLevel)
};

// One companion's new state.
struct SCMarsUpdate {
  MSG_CLASS(SCMarsUpdate)
  int32_t id = 0;
  int32_t state = 1;
  FIELDS(id, state)
};

// Switches a companion between fighting and resting: id is the companion's position counted
// from 0 (0: the first).
struct CSSetMarsState {
  MSG_CLASS(CSSetMarsState)
  int32_t id = 0;
  FIELDS(id)
};

// A companion operation: opType names it (1: a companion was activated).
struct CSMarsOperate {
  MSG_CLASS(CSMarsOperate)
  int32_t opType = 0;
  FIELDS(opType)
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
