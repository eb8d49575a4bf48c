/*
 * Registers the equipment-set messages; a struct left out of EQUIP_SET_MESSAGES is not registered
 * here.
 */
#include "protocol/equip_set_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(equip_set_msg, EQUIP_SET_MESSAGES)
