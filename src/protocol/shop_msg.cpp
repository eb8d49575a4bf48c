/*
 * Registers the shop messages; one left out of SHOP_MESSAGES is not registered here.
 */
#include "protocol/shop_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(shop_msg, SHOP_MESSAGES)
