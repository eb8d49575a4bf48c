/*
 * Registers the god-equipment messages; CSGodEquipStrengthen belongs to equipment_msg.h and is not
 * in this list.
 */
#include "protocol/god_equip_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(god_equip_msg, GOD_EQUIP_MESSAGES)
