#pragma once
// FiestaData: what the festival pages share beyond the page store: the slot flag that the server
// sends for a slot already drawn on a wheel (the value is ours until the server fixes it), and
// the flash sale's refresh cost.
#include <cstdint>
#include <string_view>

class FiestaData {
 public:
  enum Flag : int {
    AlreadyDraw = 2,
  };
  // The gold a refresh of host view `view_name`'s flash sale costs: the `refreshYb` of the
  // flash-sale config the store holds for that view, so the cost shown is the one the server
  // charges for that view; 0 before a config is stored.
  static int64_t GetLimitShopCost(std::string_view view_name);
};
