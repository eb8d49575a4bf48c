// CommonOTActivityData's read of a multi-draw kind's reward rows (the table reader is compiled
// here, for this one list shape).
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "base/fields.h"
#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "config/server/server_rows.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"

namespace {

// A reward row of a draw's list: what the popup shows is its first award.
struct MultiDrawRow {
  AwardList awards;
  FIELDS(awards)
};
using MultiDrawRows = std::vector<MultiDrawRow>;

// The rows are the list itself, or the first of a positional pair {rows, points per draw}.
std::shared_ptr<const void> ReadMultiDrawRows(std::string_view json, std::string& error) {
  MultiDrawRows rows;
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  const bool pair = j.is_array() && j.size() == 2 && j[0].is_array() && j[1].is_number();
  simdjson::padded_string text(pair ? j[0].dump() : std::string(json));
  if (!table_reader::ReadText(text, rows, error)) return nullptr;
  return std::make_shared<const MultiDrawRows>(std::move(rows));
}

}  // namespace

std::vector<std::pair<int32_t, int64_t>> CommonOTActivityData::MultiDrawAwards(const OtMultiDraw& draw,
                                                                              const std::vector<int32_t>& items) const {
  std::vector<std::pair<int32_t, int64_t>> out;
  const OtHostView* host = FindOtHostView(draw.viewName);
  const OtPageConfig* cfg = page_config();
  auto table = host && cfg ? cfg->TableOf(*host) : nullptr;
  if (!table) return out;
  ActServerTable::ListRead read = table->ReadList(draw.cfg, &ReadMultiDrawRows);
  if (read.error) ErrorLog("operation multi-draw list refused: " + table->name() + " list " + draw.cfg + ": " + *read.error);
  const auto* rows = static_cast<const MultiDrawRows*>(read.value.get());
  if (!rows) return out;
  for (int32_t index : items) {
    if (index < 1 || static_cast<size_t>(index) > rows->size()) continue;
    const MultiDrawRow& row = (*rows)[static_cast<size_t>(index) - 1];
    if (row.awards.empty()) continue;
    out.emplace_back(row.awards.front().id, row.awards.front().count);
  }
  return out;
}
