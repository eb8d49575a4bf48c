/*
 * Registers requests and server messages alike from the one CHOP_KILL_MESSAGES list.
 */
#include "protocol/chop_kill_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(chop_kill_msg, CHOP_KILL_MESSAGES)
