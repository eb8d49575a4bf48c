/*
 * Registers part 1 only, up to CSReincarnEquipAdvanced; EQUIPMENT_MESSAGES_2 is not covered here.
 */
#include "protocol/equipment_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(equipment_msg, EQUIPMENT_MESSAGES_1)
