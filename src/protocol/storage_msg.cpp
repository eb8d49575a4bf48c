/*
 * Registers the storage messages, nine requests and eight server messages.
 */
#include "protocol/storage_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(storage_msg, STORAGE_MESSAGES)
