/*
 * Registers the recycling requests and server messages that RECYCLE_MESSAGES names.
 */
#include "protocol/recycle_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(recycle_msg, RECYCLE_MESSAGES)
