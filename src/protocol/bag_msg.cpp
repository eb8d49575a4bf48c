/*
 * Registers the bag, item and worn equipment messages for the client.
 */
#include "protocol/bag_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(bag_msg, BAG_MESSAGES)
