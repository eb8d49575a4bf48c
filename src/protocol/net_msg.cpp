/*
 * Registers the heartbeat, clock and codec test messages straight from NET_MESSAGES.
 */
#include "protocol/net_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(net_msg, NET_MESSAGES)
