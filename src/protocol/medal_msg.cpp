/*
 * Registers the medal book's upgrade request and its level message.
 */
#include "protocol/medal_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(medal_msg, MEDAL_MESSAGES)
