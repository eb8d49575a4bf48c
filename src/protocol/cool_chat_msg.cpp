/*
 * Registers the cosmetics messages; one left out of COOL_CHAT_MESSAGES would not be registered
 * here.
 */
#include "protocol/cool_chat_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(cool_chat_msg, COOL_CHAT_MESSAGES)
