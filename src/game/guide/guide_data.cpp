/*
 * Turns the guide configuration rows into two lookups, a map by id and a list in table order, both
 * holding pointers into the row table that the model keeps alive through its shared pointer. The
 * default constructor leaves the read to the first lookup, while the other constructor indexes its
 * given rows at once. Rows that cannot run are logged and left out of both lookups.
 */
#include "game/guide/guide_data.h"

#include <utility>

#include "base/log.h"
#include "config/core/config_manager.h"

namespace {

std::shared_ptr<const FunctionGuideConfig> ReadRows() {
  if (!ConfigManager::Instance) return nullptr;
  return ConfigManager::Instance->GetServerConfig(server_path::kFunctionGuide).As<FunctionGuideConfig>();
}

}  // namespace

GuideData::GuideData() : Singleton(this, "[GuideData] attempt to create singleton twice!"), rows_pending_(true) {}

GuideData::GuideData(std::shared_ptr<const FunctionGuideConfig> rows)
    : Singleton(this, "[GuideData] attempt to create singleton twice!"), rows_(std::move(rows)) {
  Index();
}

GuideData::~GuideData() = default;

void GuideData::ReadShippedRows() const {
  // Cleared before the read, so a read that finds no configuration is logged once and not repeated
  // by later lookups.
  rows_pending_ = false;
  rows_ = ReadRows();
  Index();
}

void GuideData::Index() const {
  if (!rows_) {
    ErrorLog("[GuideData] no guide rows: ", server_path::kFunctionGuide);
    return;
  }
  for (const FunctionGuideCfg& row : *rows_) {
    if (row.step_list.empty()) {
      ErrorLog("[GuideData] guide ", row.id, " has no steps; it never starts");
      continue;
    }
    bool usable = true;
    for (size_t i = 0; i < row.step_list.size(); ++i) {
      if (row.step_list[i].view_name.empty()) {
        ErrorLog("[GuideData] guide ", row.id, " step ", i + 1, " names no window; the guide never starts");
        usable = false;
      }
    }
    if (!usable) continue;
    // emplace leaves an existing id alone; with two rows of id 7, the second is kept out of
    // ordered_ as well.
    if (!by_id_.emplace(row.id, &row).second) {
      ErrorLog("[GuideData] guide ", row.id, " listed twice; the first row is kept");
      continue;
    }
    ordered_.push_back(&row);
  }
}

const FunctionGuideCfg* GuideData::GetGuideCfgById(int id) const {
  EnsureRows();
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

const FunctionGuideCfg* GuideData::GetGuideCfgByViewName(const std::string& view_name) const {
  EnsureRows();
  for (const FunctionGuideCfg* row : ordered_)
    if (row->needOpenView && *row->needOpenView == view_name) return row;
  return nullptr;
}
