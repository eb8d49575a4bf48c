/*
 * Registers the two main-role messages, both sent by the server, from ROLE_MESSAGES.
 */
#include "protocol/role_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(role_msg, ROLE_MESSAGES)
