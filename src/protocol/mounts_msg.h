#pragma once
// The mounts: the request that sets the ride appearance the main role shows. The server answers
// through the role's attributes (ACTOR_DEFAULT_RIDE, ACTOR_MOUNT_APPEARANCE).
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// nRideAppearId: the appearance id (0: none).
struct CSRideMountChangeAppear {
  MSG_CLASS(CSRideMountChangeAppear)
  int32_t nRideAppearId = 0;
  FIELDS(nRideAppearId)
};
