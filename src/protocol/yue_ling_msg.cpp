/*
 * Registers the tower floor message, a server message with no request beside it.
 */
#include "protocol/yue_ling_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(yue_ling_msg, YUE_LING_MESSAGES)
