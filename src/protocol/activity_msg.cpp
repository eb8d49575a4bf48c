/*
 * Registers the activity, legend road and in-activity guide messages for the client.
 */
#include "protocol/activity_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(activity_msg, ACTIVITY_MESSAGES)
