/*
 * Reads the look from the role model at the moment of the call; later attribute changes need a new
 * call, and without a model the look is the default one.
 */
#include "game/scene/main_role_look.h"

#include "game/scene/main_role.h"
#include "runtime/models/role_data.h"

RoleDisplay::Look MainRoleLook() {
  const RoleData* r = RoleData::Instance;
  if (!r) return {};
  auto attr = [r](OBJ_ATTR key) { return static_cast<int>(r->GetAttr(key)); };
  return {.body = MainRole::BodyResId(attr(OBJ_ATTR::ACTOR_PROF), attr(OBJ_ATTR::ACTOR_SEX)),
          .weapon = attr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE),
          .wing = attr(OBJ_ATTR::ACTOR_WING_APPEARANCE)};
}
