/*
 * Registers the ghost, beast-soul and vessel messages; nested records such as MsgGhostLevel are
 * not listed.
 */
#include "protocol/ghost_equipment_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(ghost_equipment_msg, GHOST_EQUIPMENT_MESSAGES)
