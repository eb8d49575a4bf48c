/*
 * Registers the appearance event's state push and its claim request, both taken from the header's
 * list.
 */
#include "protocol/be_god_cloth_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(be_god_cloth_msg, BE_GOD_CLOTH_MESSAGES)
