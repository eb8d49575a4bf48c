/*
 * Registers the messages listed in ACHIEVE_MESSAGES; a new one must join that list.
 */
#include "protocol/achieve_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(achieve_msg, ACHIEVE_MESSAGES)
