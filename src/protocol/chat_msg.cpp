/*
 * Registers the chat messages through CHAT_MESSAGES, including SCMonsterNearBroadcast, which has
 * no fields.
 */
#include "protocol/chat_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(chat_msg, CHAT_MESSAGES)
