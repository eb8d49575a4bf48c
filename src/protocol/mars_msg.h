#pragma once
// The fighting companion: its list with each companion's state, and the fight switch.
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

// id 0: switch the companion between fighting and resting.
struct CSSetMarsState {
  MSG_CLASS(CSSetMarsState)
  int32_t id = 0;
  FIELDS(id)
};
