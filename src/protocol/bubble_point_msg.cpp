/*
 * Registers the single server message that sends the player to a bubble area.
 */
#include "protocol/bubble_point_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(bubble_point_msg, BUBBLE_POINT_MESSAGES)
