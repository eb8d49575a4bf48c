/*
 * Registers trade requests and server messages from one list, including the test account flag.
 */
#include "protocol/exchange_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(exchange_msg, EXCHANGE_MESSAGES)
