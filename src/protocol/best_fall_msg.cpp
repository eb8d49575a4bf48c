/*
 * Registers the top-drop broadcast; its nested text record is not listed, having no type number.
 */
#include "protocol/best_fall_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(best_fall_msg, BEST_FALL_MESSAGES)
