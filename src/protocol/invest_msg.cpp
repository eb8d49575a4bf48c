/*
 * Registers the messages of all three investment funds through one list.
 */
#include "protocol/invest_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(invest_msg, INVEST_MESSAGES)
