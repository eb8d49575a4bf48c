/*
 * Registers the festival requests; one missing from FESTIVAL_MESSAGES is not registered here.
 */
#include "protocol/festival_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(festival_msg, FESTIVAL_MESSAGES)
