/*
 * Registers part 2: the remaining server messages and one request, CSBraveMakingBreakthroughReq.
 */
#include "protocol/fuben_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_msg_2, FUBEN_MESSAGES_2)
