/*
 * Finds a stage by counting the stage starts a circle reaches: 12 passes 1, 4, 7 and 11, so its
 * stage is 4.
 */
#include "game/circles/circles_data.h"

#include "game/circles/stage_circles.h"
#include "runtime/models/role_data.h"

CirclesData::CirclesData() : Singleton(this, "[CirclesData] Attemp to create a singleton twice !") {}

CirclesData::~CirclesData() = default;

int CirclesData::GetCircleJieShu(int circle) {
  int stage = 0;
  for (int first : kStageFirstCircle)
    if (circle >= first) ++stage;
  return stage;
}

int CirclesData::GetCircleJieShu() {
  // Without role data the circle counts as 0, which is stage 0.
  return GetCircleJieShu(RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)) : 0);
}
