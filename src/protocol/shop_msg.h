#pragma once
// The shop's store purchase.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// Buys buy_count of shop row buy_id, which sells item_id; auto_use 1 uses the bought items at once.
struct CSBuyItemFromStore {
  MSG_CLASS(CSBuyItemFromStore)
  int32_t buy_id = 0;
  int32_t buy_count = 0;
  int32_t item_id = 0;
  int32_t auto_use = 0;
  FIELDS(buy_id, buy_count, item_id, auto_use)
};
