/*
 * Registers the mount messages; a class left out of MOUNTS_MESSAGES is not registered here.
 */
#include "protocol/mounts_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(mounts_msg, MOUNTS_MESSAGES)
