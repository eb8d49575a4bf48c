/*
 * Registers the golden body's two requests; their codec is compiled separately.
 */
#include "protocol/golden_body_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(golden_body_msg, GOLDEN_BODY_MESSAGES)
