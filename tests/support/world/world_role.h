#pragma once
// What world tests do to the role before the player's taps begin: an attribute set on the
// devserver (the client's copy waited for), the function guides switched off on the device (as a
// GM switches them off: a guide's layer takes every touch but its own target's), a running guide
// ended, the better-equipment prompts let pass, and a level raised past the function tips and the
// prompts it brings. Each is false (with frames run until wall-clock time ran out) when the world
// does not follow.
#include <cstdint>

#include "runtime/models/obj_attr.h"

class WorldFixture;

bool SetRoleAttr(WorldFixture& world, OBJ_ATTR key, int64_t value);
// After the welcome: no guide comes up any more.
bool CloseGuides(WorldFixture& world);
// A guide whose step offers no skip image is ended as that image would end it; a guide chained
// to it comes up next and goes the same way, as does an overlay left without a running guide.
bool SkipGuide(WorldFixture& world);
// The better-equipment prompt comes up over the lower right, above every window, a second after
// the bag or a level offers a better piece, one piece at a time, and wears each by itself after
// its countdown. Frames until none is queued, due or showing.
bool PassEquipPrompts(WorldFixture& world);
// After a new role's welcome: the piece the devserver hands it a few seconds in, worn through its
// prompt, then the guides closed.
bool SettleNewRole(WorldFixture& world);
bool RaiseLevel(WorldFixture& world, int level);
