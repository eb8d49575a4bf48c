#pragma once
// The shop: one purchase request of a shop row and the server's count of a row's purchases.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// Buys `count` purchases of the shop row `id` (the row sells the item `item`).
struct CSBuyItemFromStore {
  MSG_CLASS(CSBuyItemFromStore)
  int32_t id = 0;
  int32_t count = 0;
  int32_t item = 0;
  FIELDS(id, count, item)
};

// The role's purchases of the shop row `id` so far (buyCount).
struct SCStoreBuyCount {
  MSG_CLASS(SCStoreBuyCount)
  int32_t id = 0;
  int32_t buyCount = 0;
  FIELDS(id, buyCount)
};
