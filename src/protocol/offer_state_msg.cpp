/*
 * Registers the offer and activity state messages named in OFFER_STATE_MESSAGES.
 */
#include "protocol/offer_state_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(offer_state_msg, OFFER_STATE_MESSAGES)
