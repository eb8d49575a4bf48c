/*
 * Registers the celebration's messages; one added to MERGE_SERVER_MESSAGES needs no edit here.
 */
#include "protocol/merge_server_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(merge_server_msg, MERGE_SERVER_MESSAGES)
