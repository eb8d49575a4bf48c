/*
 * Registers the gift-pack messages; MonthCardGiftRecord and KFHDShopRecord travel inside them and
 * are not listed.
 */
#include "protocol/gift_pack_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(gift_pack_msg, GIFT_PACK_MESSAGES)
