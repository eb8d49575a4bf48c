/*
 * Holds a single process-wide function: setting one replaces the last, and setting an empty one
 * brings the counts back to 0.
 */
#include "game/common/item_num_hook.h"

#include <utility>

namespace {
ItemNumInBagFn& Hook() {
  static ItemNumInBagFn hook;
  return hook;
}
}  // namespace

void SetItemNumInBagHook(ItemNumInBagFn fn) { Hook() = std::move(fn); }

int64_t ItemNumInBag(int item_id, std::optional<int> bind_type) {
  return Hook() ? Hook()(item_id, bind_type) : 0;
}
