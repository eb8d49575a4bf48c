/*
 * Registers the header's recharge messages; one added to RECHARGE_ACTIVITY_MESSAGES needs no edit
 * here.
 */
#include "protocol/recharge_activity_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(recharge_activity_msg, RECHARGE_ACTIVITY_MESSAGES)
