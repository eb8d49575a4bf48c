/*
 * Loads three server tables into globals and computes what the treasure exchange and the storage
 * page need from them. Each module is read into a wrapper struct, whose table is moved into a
 * shared constant object that the global then holds. The calculations take their table as an
 * argument and leave the globals alone, so callers must check that a global has loaded before
 * dereferencing it.
 */
#include "config/server/castle_treasure_tables.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<TvkAwardTable> TvkAward{ServerModule(server_path::kTvkAwardConfig)};
TableGlobal<TreasureIntegralTable> TreasureIntegral{ServerModule(server_path::kTreasureIntegralCfg)};
TableGlobal<UserDepotTable> UserDepotCfg{ServerModule(server_path::kUserDepotCfg)};

namespace {

struct TvkAwardFile {
  TvkAwardTable TvkAward;
  FIELDS(TvkAward)
};
struct TreasureIntegralFile {
  TreasureIntegralTable TreasureIntegral;
  FIELDS(TreasureIntegral)
};
struct UserDepotFile {
  UserDepotTable UserDepotCfg;
  FIELDS(UserDepotCfg)
};

// Flattens a row to its first award and first consume entry; further entries are dropped. With an
// empty award list the item fields stay 0, and an award without a bind flag counts as 0.
TreasureExchangeItem Picked(int32_t group, const TreasureExchangeRow& row) {
  TreasureExchangeItem it;
  it.group = group;
  it.id = row.id;
  it.needScore = row.needScore;
  if (!row.award.empty()) {
    it.item_id = row.award[0].id;
    it.num = row.award[0].count;
    it.is_bind = row.award[0].bind.value_or(0);
  }
  if (!row.consume.empty()) it.consume_id = row.consume[0].id;
  return it;
}

// A wrong group count is only logged: the table is stored all the same, and
// PickTreasureExchangeRows copes with either too few or too many groups.
void DefineTreasureIntegral(const std::string& path, TreasureIntegralFile&& f) {
  // The window reads the groups by place; a short table leaves its last tabs empty.
  if (f.TreasureIntegral.size() != kTreasureGroupCount)
    ErrorLog("[ServerConfig] ", path, ": ", f.TreasureIntegral.size(), " exchange groups, the exchange shows ",
             kTreasureGroupCount);
  TreasureIntegral = std::make_shared<const TreasureIntegralTable>(std::move(f.TreasureIntegral));
}

}  // namespace

std::vector<std::vector<TreasureExchangeItem>> PickTreasureExchangeRows(const TreasureIntegralTable& table,
                                                                        int32_t job, int32_t sex) {
  std::vector<std::vector<TreasureExchangeItem>> groups(kTreasureGroupCount);
  // Groups count from 1 and vectors from 0, hence the g - 1 below. The result keeps its fixed size
  // because both bounds limit the loop: a table of 3 groups leaves lists 4 and 5 empty, and a
  // sixth group is ignored.
  for (int32_t g = 1; g <= kTreasureGroupCount && static_cast<size_t>(g) <= table.size(); ++g) {
    for (const TreasureExchangeRow& row : table[g - 1].ExChangeData) {
      // In group 2 a row without a sex is compared as -1, so it matches neither 0 nor 1.
      bool keep = g == kTreasureMaterialGroup || (row.job == job && (g != 2 || row.sex.value_or(-1) == sex));
      if (keep) groups[g - 1].push_back(Picked(g, row));
    }
  }
  return groups;
}

bool CanExchangeTreasure(const TreasureExchangeItem& row, int64_t bag_count, int64_t points) {
  if (row.needScore > points) return false;
  return row.group == kTreasureMaterialGroup || bag_count >= 1;
}

int64_t StorageCellsPrice(const UserDepotTable& table, int32_t open_cells, int32_t chosen_cell, int32_t page_cells) {
  const auto& prices = table.ActivateGridsNeedYb;
  int64_t sum = 0;
  // Only the cells that have an entry add anything, so the loop never runs past the list
  // however large the chosen cell is.
  int64_t first = std::max<int64_t>(static_cast<int64_t>(open_cells) + 1, static_cast<int64_t>(page_cells) + 1);
  int64_t last = std::min<int64_t>(chosen_cell, static_cast<int64_t>(page_cells) + static_cast<int64_t>(prices.size()));
  // With page_cells 40, open_cells 42, chosen_cell 45 and five prices, i runs from 43 to 45 and
  // adds entries 2 to 4. If chosen_cell is not past open_cells, last is below first and the sum
  // stays 0.
  for (int64_t i = first; i <= last; ++i) sum += prices[static_cast<size_t>(i - page_cells - 1)];
  return sum;
}

void RegisterCastleTreasureTables(ModuleRegistry& registry) {
  RegisterGlobals<TvkAwardFile>(registry, ServerModule(server_path::kTvkAwardConfig),
                                [](const std::string&, TvkAwardFile&& f) {
                                  TvkAward = std::make_shared<const TvkAwardTable>(std::move(f.TvkAward));
                                });
  RegisterGlobals<TreasureIntegralFile>(registry, ServerModule(server_path::kTreasureIntegralCfg),
                                        DefineTreasureIntegral);
  RegisterGlobals<UserDepotFile>(registry, ServerModule(server_path::kUserDepotCfg),
                                 [](const std::string&, UserDepotFile&& f) {
                                   UserDepotCfg = std::make_shared<const UserDepotTable>(std::move(f.UserDepotCfg));
                                 });
}
