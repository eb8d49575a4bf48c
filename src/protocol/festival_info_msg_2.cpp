/*
 * Registers the messages of list 2; list 1's registration also adds the record encoders.
 */
#include "protocol/festival_info_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(festival_info_msg_2, FESTIVAL_INFO_MESSAGES_2)
