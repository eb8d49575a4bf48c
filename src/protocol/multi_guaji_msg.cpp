/*
 * Registers the idle-map messages by expanding their header's list, so additions there need no
 * edit here.
 */
#include "protocol/multi_guaji_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(multi_guaji_msg, MULTI_GUAJI_MESSAGES)
