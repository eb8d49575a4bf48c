/*
 * Registers the military track's messages, taking the list from MILITARY_MESSAGES.
 */
#include "protocol/military_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(military_msg, MILITARY_MESSAGES)
