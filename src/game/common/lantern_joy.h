#pragma once
// The lantern draws' price rule, shared by the festival's and the operation activities' lantern
// pages: the draws the joy value pays for are the joy value over the price of one draw, a
// fraction (950 at 100 a draw is 9.5), and `count` draws need at least `count` of them. A price
// of 0 or below pays for no draw at all, rather than dividing by it.
#include <cstdint>

inline double LanternDrawsPaid(int64_t joy, int64_t once_value) {
  return once_value > 0 ? static_cast<double>(joy) / static_cast<double>(once_value) : 0;
}

inline bool LanternAffords(int64_t joy, int64_t once_value, int count) {
  return once_value > 0 && LanternDrawsPaid(joy, once_value) >= count;
}
