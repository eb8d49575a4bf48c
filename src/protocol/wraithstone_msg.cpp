/*
 * Registers the gem inlay messages; MsgWraithstonPos and MsgWraithstonPosAnswer carry no type
 * number and stay unlisted.
 */
#include "protocol/wraithstone_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(wraithstone_msg, WRAITHSTONE_MESSAGES)
