#pragma once
// CommonCell: an item id and a count drawn as an item slot. It opens no tip of its own: the grid
// or window that holds it decides what a click does.
#include <cstdint>

#include "runtime/ui/base_render.h"

class CommonCell : public BaseCell {
 public:
  CommonCell();
  // Draws the item with its count (a count of 0 or 1 shows no number); item 0 empties the slot.
  void SetItem(int item_id, int64_t count = 1);
};
