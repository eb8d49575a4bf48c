/*
 * Registers the guide request and both server messages from one list.
 */
#include "protocol/guide_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(guide_msg, GUIDE_MESSAGES)
