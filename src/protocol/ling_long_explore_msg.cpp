/*
 * Registers both hunts' requests and information messages from the header's one list.
 */
#include "protocol/ling_long_explore_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(ling_long_explore_msg, LING_LONG_EXPLORE_MESSAGES)
