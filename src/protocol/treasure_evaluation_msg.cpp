/*
 * Registers the activity storage's take-out request and its whole-list message.
 */
#include "protocol/treasure_evaluation_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(treasure_evaluation_msg, TREASURE_EVALUATION_MESSAGES)
