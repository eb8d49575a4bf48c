#pragma once
// The gold-bought and free gift packs: the month cards and the level reward packs. Requests from 7201, server messages from
// 7251 (the 7200 block of the recharge area, README.md).
#include <cstdint>
#include <map>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSMonthCardOp = 7201,
  CSGetGodPacketReward = 7202,

  SCMonthCardState = 7251,
  SCMonthCardGift = 7252,
  SCGodPacketInfo = 7253,
};
}  // namespace msg_type

// The month cards' state: per card type (1 to 3) 0 not bought, 1 bought (a missing card reads
// 0); isBuyAllConcVip 1 once the bundle of all three is bought.
struct SCMonthCardState {
  MSG_CLASS(SCMonthCardState)
  std::map<int32_t, int32_t> cardState;
  int32_t isBuyAllConcVip = 0;
  FIELDS(cardState, isBuyAllConcVip)
};

// Today's gift of one card: receiveType 0 while unclaimed, above 0 once claimed.
struct MonthCardGiftRecord {
  int32_t receiveType = 0;
  FIELDS(receiveType)
  friend bool operator==(const MonthCardGiftRecord&, const MonthCardGiftRecord&) = default;
};

// Today's gift record per card type (1 to 3).
struct SCMonthCardGift {
  MSG_CLASS(SCMonthCardGift)
  std::map<int32_t, MonthCardGiftRecord> cardGift;
  FIELDS(cardGift)
};

// A month-card operation: opType 1 buys card monthType, 2 renews it, 3 claims its gift of today;
// 4 (monthType 0) buys the bundle. The answer is the two state messages and the expiry attributes.
struct CSMonthCardOp {
  MSG_CLASS(CSMonthCardOp)
  int32_t monthType = 0;
  int32_t opType = 0;
  FIELDS(monthType, opType)
};

// The level reward packs: count as the server keeps it, and info, the claimed flag of each pack
// by index from 1 (1 claimed, anything else not).
struct SCGodPacketInfo {
  MSG_CLASS(SCGodPacketInfo)
  int32_t count = 0;
  std::vector<int32_t> info;
  FIELDS(count, info)
};

// Claims the level pack of that index; the answer is a new SCGodPacketInfo.
struct CSGetGodPacketReward {
  MSG_CLASS(CSGetGodPacketReward)
  int32_t index = 0;
  FIELDS(index)
};

// The messages of this header, each named once: gift_pack_msg.cpp registers them and
// gift_pack_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define GIFT_PACK_MESSAGES(X) \
  X(SCMonthCardState) X(SCMonthCardGift) X(CSMonthCardOp) X(SCGodPacketInfo) X(CSGetGodPacketReward)
GIFT_PACK_MESSAGES(MSG_CODEC_EXTERN)
