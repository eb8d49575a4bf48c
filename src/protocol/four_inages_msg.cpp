/*
 * Registers every message in the header's list, so additions there need no edit here.
 */
#include "protocol/four_inages_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(four_inages_msg, FOUR_INAGES_MESSAGES)
