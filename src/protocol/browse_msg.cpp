/*
 * Registers the player lookup request and its two replies, which differ in type but share one
 * body.
 */
#include "protocol/browse_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(browse_msg, BROWSE_MESSAGES)
