/*
 * Registers the State and Info messages of views 28 to 34; part 1 holds view 35's.
 */
#include "protocol/ot_activity_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(ot_activity_msg_2, OT_ACTIVITY_MESSAGES_2)
