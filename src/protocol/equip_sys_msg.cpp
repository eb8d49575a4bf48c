/*
 * Registers the refinement and synthesis messages, requests and answers alike, through
 * EQUIP_SYS_MESSAGES.
 */
#include "protocol/equip_sys_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(equip_sys_msg, EQUIP_SYS_MESSAGES)
