#pragma once
// CommonCell: an item id and a count drawn as an item slot, and the reward cell: a reward row
// {type, id, count, bind} (or {item_id, num, is_bind}) where a type other than 0 names a virtual
// item (money, experience) whose item id the item model gives. It opens no tip of its own: the
// grid or window that holds it decides what a click does.
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/ui/base_render.h"

class CommonCell : public BaseCell {
 public:
  CommonCell();
  // Draws the item with its count (a count of 0 or 1 shows no number); item 0 empties the slot.
  void SetItem(int item_id, int64_t count = 1);
  // The item id of a reward type (the item model installs it; without one, a typed reward row
  // shows empty).
  static void SetAwardTypeLookup(std::function<std::optional<int>(int award_type)> lookup);

 protected:
  void OnFlush() override;
};
