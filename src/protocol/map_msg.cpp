/*
 * Registers the scene map's messages, including those that carry no fields.
 */
#include "protocol/map_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(map_msg, MAP_MESSAGES)
