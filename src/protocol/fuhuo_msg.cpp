/*
 * Registers the death notice, the paid revive count and the revive request through FUHUO_MESSAGES.
 */
#include "protocol/fuhuo_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuhuo_msg, FUHUO_MESSAGES)
