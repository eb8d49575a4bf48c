/*
 * Registers the one awakening request through the header's list macro.
 */
#include "protocol/profession_awaken_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(profession_awaken_msg, PROFESSION_AWAKEN_MESSAGES)
