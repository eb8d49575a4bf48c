#pragma once
// The shop: the store purchase of a shop row and the server's count of a row's purchases.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSBuyItemFromStore = 3029,
  SCStoreBuyCount = 3120,
};
}  // namespace msg_type

// Buys buy_count of shop row buy_id, which sells item_id; auto_use 1 uses the bought items at once.
struct CSBuyItemFromStore {
  MSG_CLASS(CSBuyItemFromStore)
  int32_t buy_id = 0;
  int32_t buy_count = 0;
  int32_t item_id = 0;
  int32_t auto_use = 0;
  FIELDS(buy_id, buy_count, item_id, auto_use)
};

// The role's purchases of the shop row `id` so far (buyCount).
struct SCStoreBuyCount {
  MSG_CLASS(SCStoreBuyCount)
  int32_t id = 0;
  int32_t buyCount = 0;
  FIELDS(id, buyCount)
};

// The messages of this header, each named once: shop_msg.cpp registers them and shop_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define SHOP_MESSAGES(X) \
  X(CSBuyItemFromStore) X(SCStoreBuyCount)
SHOP_MESSAGES(MSG_CODEC_EXTERN)
