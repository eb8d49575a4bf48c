/*
 * Registers what COLLECTION_MESSAGES names; IdentifyTreasurePos is only an element of
 * SCIdentifyTreasureInfo, so it is not listed.
 */
#include "protocol/collection_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(collection_msg, COLLECTION_MESSAGES)
