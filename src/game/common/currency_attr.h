#pragma once
// Which role attribute holds each currency a cost or a price names by its award kind
// (tagAwardType): the one table the bag's currency amounts (ItemData::GetItemNumInBagById (0,
// kind)) and the shop's money lookups (ShopData::GetMoneyObjAttrIndex) read.
#include <cstdint>
#include <optional>

#include "runtime/models/obj_attr.h"

struct MoneyAttrKey {
  bool other = false;  // an OTHER_OBJ_ATTR key, else an OBJ_ATTR key
  int key = 0;
  friend bool operator==(const MoneyAttrKey&, const MoneyAttrKey&) = default;
};

// The attribute that holds the currency; nothing for a kind no attribute holds.
std::optional<MoneyAttrKey> CurrencyAttrOf(int32_t award_type);
