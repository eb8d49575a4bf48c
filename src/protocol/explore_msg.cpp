/*
 * Registers the treasure hunt messages; nested records such as MsgExploreItemRecord have no type
 * number and stay unlisted.
 */
#include "protocol/explore_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(explore_msg, EXPLORE_MESSAGES)
