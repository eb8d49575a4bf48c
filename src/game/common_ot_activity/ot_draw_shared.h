#pragma once
// What the draw builders of the operation pages share (common_ot_activity_draw_kinds.cpp and
// common_ot_activity_draw_wheels.cpp): list lookups by a 1-based position, the host view's gear
// rule and table numbers, and the split of the server's record and award strings.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "config/server/act_server_table.h"
#include "config/server/server_rows.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/common_ot_activity/ot_page_kinds.h"

namespace ot_draw {

// ---- what the builders share

template <class V>
inline const V* DrawAt(const std::vector<V>& list, std::optional<int32_t> i) {
  if (!i || *i < 1 || static_cast<size_t>(*i) > list.size()) return nullptr;
  return &list[static_cast<size_t>(*i) - 1];
}

inline const OtHostView* DrawHostOf(const OtBuildArgs& a) { return FindOtHostView(a.view_name); }
inline bool DrawPerGear(std::string_view view_name) {
  const OtHostView* host = FindOtHostView(view_name);
  return !host || host->draw_configs_per_gear;
}

// A top-level whole number of the view's server table (a price per draw), when it has one.
inline std::optional<int64_t> DrawTableNumber(const OtBuildArgs& a, std::string_view key) {
  const OtHostView* host = DrawHostOf(a);
  const OtPageConfig* cfg = a.model.page_config();
  auto table = host && cfg ? cfg->TableOf(*host) : nullptr;
  return table ? table->TypeKey(key) : std::nullopt;
}

inline std::vector<std::vector<std::string>> DrawSplitRecords(const std::optional<std::vector<std::string>>& records) {
  std::vector<std::vector<std::string>> out;
  if (records)
    for (const std::string& r : *records) out.push_back(Split(r, "|"));
  return out;
}
inline std::vector<std::string> DrawWonIndexes(const std::optional<std::string>& award_string) {
  return Split(award_string.value_or(""), "|");
}

inline std::map<int32_t, int32_t> DrawFirstAwardEffects(const std::vector<const AwardList*>& rows) {
  std::map<int32_t, int32_t> out;
  for (const AwardList* awards : rows)
    if (!awards->empty() && awards->front().effect) out[awards->front().id] = *awards->front().effect;
  return out;
}

}  // namespace ot_draw
