/*
 * Registers the element avatar's messages; HuaShenProRecord travels inside one and has no type
 * number.
 */
#include "protocol/hua_shen_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(hua_shen_msg, HUA_SHEN_MESSAGES)
