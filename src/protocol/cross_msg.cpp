/*
 * Registers the cross-server play messages, taking them from the CROSS_MESSAGES list alone.
 */
#include "protocol/cross_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(cross_msg, CROSS_MESSAGES)
