/*
 * Registers the myth messages from the header's list; a struct left off MYTH_MESSAGES is not
 * registered here.
 */
#include "protocol/myth_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(myth_msg, MYTH_MESSAGES)
