/*
 * Registers the profession transfer's two server pushes and the player's choice, as the header
 * lists them.
 */
#include "protocol/change_prof_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(change_prof_msg, CHANGE_PROF_MESSAGES)
