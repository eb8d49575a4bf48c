/*
 * Registers the hot-key slot messages: one request and two server messages.
 */
#include "protocol/setting_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(setting_msg, SETTING_MESSAGES)
