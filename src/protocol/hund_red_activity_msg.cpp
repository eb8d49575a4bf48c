/*
 * Registers the celebration's four numbered messages; the sub-activity records travel nested in
 * SCHunRedActInfo.
 */
#include "protocol/hund_red_activity_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(hund_red_activity_msg, HUND_RED_ACTIVITY_MESSAGES)
