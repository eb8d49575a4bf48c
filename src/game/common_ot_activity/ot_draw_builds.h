#pragma once
// What the operation draw builders of common_ot_activity_draw_kinds.cpp and
// common_ot_activity_board_kinds.cpp share.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/server/act_server_table.h"

namespace ot_draw {

// The i-th row of a list, counted from 1; null outside it or without an index.
template <class V>
const V* DrawAt(const std::vector<V>& list, std::optional<int32_t> i) {
  if (!i || *i < 1 || static_cast<size_t>(*i) > list.size()) return nullptr;
  return &list[static_cast<size_t>(*i) - 1];
}

// The effect of each row's first award, by that award's id (rows whose first award has one).
inline std::map<int32_t, int32_t> DrawFirstAwardEffects(const std::vector<const AwardList*>& rows) {
  std::map<int32_t, int32_t> out;
  for (const AwardList* awards : rows)
    if (!awards->empty() && awards->front().effect) out[awards->front().id] = *awards->front().effect;
  return out;
}

}  // namespace ot_draw
