/*
 * Registers the cart escort messages; a type missing from ESCORT_MESSAGES is not registered here.
 */
#include "protocol/escort_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(escort_msg, ESCORT_MESSAGES)
