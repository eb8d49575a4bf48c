/*
 * Registers the login messages; one added to LOGIN_MESSAGES needs no edit here.
 */
#include "protocol/login_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(login_msg, LOGIN_MESSAGES)
