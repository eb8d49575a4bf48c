/*
 * Registers the trial's four messages; MsgLilianAward, a nested record, is not listed.
 */
#include "protocol/lilian_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(lilian_msg, LILIAN_MESSAGES)
