/*
 * Registers the rune hunt messages, whose item and record lines are structs from explore_msg.h.
 */
#include "protocol/explore_rune_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(explore_rune_msg, EXPLORE_RUNE_MESSAGES)
