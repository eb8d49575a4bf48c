/*
 * Registers the soul gear's messages, including SCMindWearInfo, whose content goes unread.
 */
#include "protocol/holy_clothes_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(holy_clothes_msg, HOLY_CLOTHES_MESSAGES)
