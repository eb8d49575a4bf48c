/*
 * Registers each dungeon message named in FUBEN_SCENES_MESSAGES; a struct left out of that list is
 * not registered here.
 */
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_scenes_msg, FUBEN_SCENES_MESSAGES)
