/*
 * Registers the idle hang-up's four requests and five server messages from one list.
 */
#include "protocol/hang_up_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(hang_up_msg, HANG_UP_MESSAGES)
