#pragma once
// Makes the bag hold `num` of an item as one stack (series 9000 + item id): added, changed or
// taken out through the bag model, as the bag messages would.
#include <cstdint>

#include "game/bag/item_data.h"

inline void SetBagStack(int item_id, int64_t num) {
  const int64_t series = 9000 + item_id;
  bool found = false;
  for (const auto& [cell, r] : ItemData::Instance->GetBagItemDataList()) found = found || (r && r->series == series);
  if (found) {
    if (num == 0)
      ItemData::Instance->DeleteOneItem(series);
    else
      ItemData::Instance->BagItemNumChange(series, num);
  } else if (num > 0) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = series;
    ItemData::Instance->AddOneItem(r);
  }
}
