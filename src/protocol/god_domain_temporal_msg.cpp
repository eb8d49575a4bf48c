/*
 * Registers the two events' derived classes, not the field bases they share.
 */
#include "protocol/god_domain_temporal_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(god_domain_temporal_msg, GOD_DOMAIN_TEMPORAL_MESSAGES)
