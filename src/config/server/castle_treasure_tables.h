#pragma once
// Three tables of the server's actor-event folder: the castle siege awards, the exchange of
// treasure points for equipment and materials, and the gold prices of further storage cells.
// Each module defines its global at start; they stay for the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kTvkAwardConfig = "ActorEvent/TvkAwardConfig";  // defines TvkAward
inline constexpr std::string_view kTreasureIntegralCfg = "ActorEvent/TreasureIntegralCfg";  // TreasureIntegral
inline constexpr std::string_view kUserDepotCfg = "ActorEvent/UserDepotCfg";
}  // namespace server_path

// ---- castle siege awards (read by the server only)
struct TvkVirtualIconRow {
  std::vector<int32_t> index;   // the places
  int32_t headtitleItemId = 0;  // head-title icon item for those places
  FIELDS(index, headtitleItemId)
};
struct TvkGuildAward {
  std::vector<AwardList> firstAward;   // by place 1..5
  std::vector<AwardList> normalAward;  // by place 1..5
  FIELDS(firstAward, normalAward)
};
struct TvkWeaponPrivilege {
  int32_t id = 0;
  AwardList award;
  FIELDS(id, award)
};
struct TvkTitlePrivilege {
  int32_t id = 0;
  int32_t Titleid = 0;
  FIELDS(id, Titleid)
};
struct TvkStorePrivilege {
  int32_t id = 0;
  AwardList store;
  FIELDS(id, store)
};
struct TvkLeaderPrivilege {
  TvkWeaponPrivilege tvkWeapon;
  TvkTitlePrivilege tvkTitle;
  TvkStorePrivilege tvkStore;
  FIELDS(tvkWeapon, tvkTitle, tvkStore)
};
struct TvkAwardTable {
  std::vector<TvkVirtualIconRow> VirtualIcon;
  TvkGuildAward guildAward;
  TvkLeaderPrivilege LeaderPrivilege;
  FIELDS(VirtualIcon, guildAward, LeaderPrivilege)
};

// ---- treasure points exchange
struct TreasureExchangeRow {
  int32_t id = 0;         // number within the group, from 1
  int32_t needScore = 0;  // treasure points the exchange takes
  int32_t job = 0;        // profession the row is for; 0 in the material group
  std::optional<int32_t> sex;  // only in the clothes group
  ConsumeList consume;    // the item given up; one empty entry in the material group
  AwardList award;        // the item received
  FIELDS(id, needScore, job, sex, consume, award)
};
struct TreasureExchangeGroup {
  int32_t type = 0;  // equal to the group's place
  std::string name;
  std::vector<TreasureExchangeRow> ExChangeData;
  FIELDS(type, name, ExChangeData)
};
using TreasureIntegralTable = std::vector<TreasureExchangeGroup>;

inline constexpr int kTreasureGroupCount = 5;
inline constexpr int kTreasureMaterialGroup = 5;  // points only, for every profession

// One row as the points exchange window keeps it.
struct TreasureExchangeItem {
  int32_t group = 0;  // the group's place, sent with the request
  int32_t id = 0;     // the row's id, sent with the request
  int32_t needScore = 0;
  int32_t item_id = 0;  // first award entry
  int32_t num = 0;
  int32_t is_bind = 0;
  int32_t consume_id = 0;  // item id of the first consume entry; 0 when it asks for none
};

// The rows of the five groups by place for a player: in groups 1 to 4 those of the player's
// profession (and in group 2 also of the player's sex); every row of group 5. A group that the
// table lacks is an empty list.
std::vector<std::vector<TreasureExchangeItem>> PickTreasureExchangeRows(const TreasureIntegralTable& table,
                                                                        int32_t job, int32_t sex);
// bag_count: how many of the row's consume item the bag holds (bound and unbound).
bool CanExchangeTreasure(const TreasureExchangeItem& row, int64_t bag_count, int64_t points);

// ---- storage cell prices
struct UserDepotTable {
  std::vector<int32_t> ActivateGridsNeedYb;  // entry k: the k-th cell after the first page
  FIELDS(ActivateGridsNeedYb)
};

// Gold for opening the cells open_cells + 1 .. chosen_cell, where page_cells is the size of one
// storage page (its cells are free). Entries that do not exist count 0; 0 when nothing is chosen
// past the open cells.
int64_t StorageCellsPrice(const UserDepotTable& table, int32_t open_cells, int32_t chosen_cell, int32_t page_cells);

// The loaded globals; null until their module has loaded.
extern TableGlobal<TvkAwardTable> TvkAward;
extern TableGlobal<TreasureIntegralTable> TreasureIntegral;
extern TableGlobal<UserDepotTable> UserDepotCfg;

void RegisterCastleTreasureTables(ModuleRegistry& registry);
