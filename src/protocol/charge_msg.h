#pragma once
// Recharge, offers and gift packs: the heaven gift offer.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // recharge, offers and gift packs (requests from 7001, server messages from 7051)
  CSRefreshHeavenGoodGift = 7001,
  SCHeavenGoodGiftInfo = 7051,
};
}  // namespace msg_type

// The gift offer now: flag 1 while it is open; expireTime, when it ends, in the server's time
// unit; giftSub and giftGear, which offer and which of its tiers is shown.
struct SCHeavenGoodGiftInfo {
  MSG_CLASS(SCHeavenGoodGiftInfo)
  int32_t flag = 0;
  int64_t expireTime = 0;
  int32_t giftSub = 0;
  int32_t giftGear = 0;
  FIELDS(flag, expireTime, giftSub, giftGear)
};

// A fresh offer for that offer and tier.
struct CSRefreshHeavenGoodGift {
  MSG_CLASS(CSRefreshHeavenGoodGift)
  int32_t giftSub = 0;
  int32_t giftGear = 0;
  FIELDS(giftSub, giftGear)
};

// The messages of this header, each named once: charge_msg.cpp registers them and charge_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CHARGE_MESSAGES(X) \
  X(SCHeavenGoodGiftInfo) X(CSRefreshHeavenGoodGift)
CHARGE_MESSAGES(MSG_CODEC_EXTERN)
