#pragma once
// What the reward-list builders of common_ot_activity_reward_lists.cpp and
// common_ot_activity_stage_kinds.cpp share.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/common_ot_activity/ot_reward_lists.h"

struct OtHostView;

namespace ot_rewards {

// The i-th value of a list, counted from 1; nothing outside it.
template <class V>
std::optional<V> Nth(const std::optional<std::vector<V>>& list, int64_t i) {
  if (!list || i < 1 || static_cast<size_t>(i) > list->size()) return std::nullopt;
  return (*list)[static_cast<size_t>(i) - 1];
}

bool Listed(const std::vector<int32_t>& list, int32_t v);
// A tree's own rows, in order; none for no tree.
std::vector<const OtRewardRow*> RowsOf(const OtRowTree* tree);
// The i-th row of a tree, counted from 1; null outside it.
const OtRewardRow* RowAt(const OtRowTree* tree, int32_t i);
const OtHostView* HostOf(const OtBuildArgs& a);
// The rows a geared view's list reads: its gear's table when the entry names its day, the list
// itself otherwise; the gear's day table for the act types that are per day.
const OtRowTree* GearedTable(const OtBuildArgs& a, const OtRowTree* config, std::optional<int32_t> gear,
                             std::optional<int32_t> day_or_stage);
// The rows of the view's rank type (its act type list) in force on the open day; none without a day.
std::vector<const OtRewardRow*> RowsOfRankTypeInForce(const OtBuildArgs& a, const OtRowTree* c,
                                                      std::optional<int32_t> open_day);

}  // namespace ot_rewards
