/*
 * Registers the heaven-treasure draw's messages; SCTreasureState is not in this list.
 */
#include "protocol/heaven_treasure_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(heaven_treasure_msg, HEAVEN_TREASURE_MESSAGES)
