/*
 * Registers the ranking requests and results; row structs, having no type number, stay unlisted.
 */
#include "protocol/fuben_rank_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_rank_msg, FUBEN_RANK_MESSAGES)
