#pragma once
// ZhuanshengData: the rebirth model, as far as the quick-equip popup asks: the items that only the
// rebirth screen uses (their use kind above 0), never offered by the popup. The rebirth feature
// fills the rows.
#include <map>

class ZhuanshengData {
 public:
  static int IsZhuanShengUse(int item_id) {
    auto it = use_items.find(item_id);
    return it == use_items.end() ? 0 : it->second;
  }
  static inline std::map<int, int> use_items;  // item id -> use kind
};
