/*
 * Registers the auction house requests and server messages for the client.
 */
#include "protocol/auction_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(auction_msg, AUCTION_MESSAGES)
