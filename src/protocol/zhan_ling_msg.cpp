/*
 * Registers the season pass message, the single entry of ZHAN_LING_MESSAGES.
 */
#include "protocol/zhan_ling_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(zhan_ling_msg, ZHAN_LING_MESSAGES)
