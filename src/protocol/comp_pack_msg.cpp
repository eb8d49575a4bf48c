/*
 * Registers the reward claim and its answer, the two entries of COMP_PACK_MESSAGES.
 */
#include "protocol/comp_pack_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(comp_pack_msg, COMP_PACK_MESSAGES)
