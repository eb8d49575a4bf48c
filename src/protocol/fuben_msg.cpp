/*
 * Registers part 1: the dungeon requests except CSBraveMakingBreakthroughReq, plus three server
 * messages.
 */
#include "protocol/fuben_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_msg, FUBEN_MESSAGES_1)
