#pragma once
// The server's bit set of opened function icons (secondary attribute ACTOR_ICON_OPEN_FLAG of the
// main role): bit n set means the feature's icon is on.
#include <cstdint>

#include "runtime/models/role_data.h"

enum class FunctionIconFlag : int {
  FIFFirstCharge = 0,
  FightGodOpen = 1,
  GmGift = 2,
  BreakShield = 3,
  MonthCard = 4,
  LegendaryRoad = 5,
};

inline bool IsFunctionIconOpen(FunctionIconFlag bit) {
  if (!RoleData::Instance) return false;
  const int64_t flags = RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG);
  return ((flags >> static_cast<int>(bit)) & 1) == 1;
}
