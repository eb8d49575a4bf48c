#pragma once
// The tables of the god-shield dungeons and of the scene activities with controllers of their own:
//   FuBen/GodShieldFbConfig               the god-shield dungeons in display order: ticket, rewards, price
//   FuBen/SimpleFbCommConfig              single-player dungeons by id: the recommended power
//   activityconfig/CampFlagBattleConfig   the camp flag battle: scene, scores, length, the flags
//   activityconfig/AddExpActConfig        the experience bubble activity: scene, areas, markers
// All are table globals: their modules load on the first read.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGodShieldFbConfig = "FuBen/GodShieldFbConfig";
inline constexpr std::string_view kSimpleFbCommConfig = "FuBen/SimpleFbCommConfig";
inline constexpr std::string_view kCampFlagBattleConfig = "activityconfig/CampFlagBattleConfig";
inline constexpr std::string_view kAddExpActConfig = "activityconfig/AddExpActConfig";
}  // namespace server_path

// A god-shield dungeon: only the first of showConsumes is read (the ticket and how many);
// showAwards entries without an id show as empty cells.
struct GodShieldFbRow {
  int32_t fubenId = 0;
  ConsumeList showConsumes;
  std::vector<AwardItemCell> showAwards;
  std::optional<int32_t> ticketsNeedYb;
  FIELDS(fubenId, showConsumes, showAwards, ticketsNeedYb)
};

struct SimpleFbCommRow {
  std::optional<int64_t> recommendPower;
  FIELDS(recommendPower)
};
using SimpleFbCommTable = KeyedRows<int32_t, SimpleFbCommRow>;  // by dungeon id

// The tables hold their positional records ({{x, y}, radius, ...}) as named members, the table
// reader's form for a record; the order of the members is the order of the entries.
// A flag's place: the centre tile {x, y} and the radius in tiles.
struct CampFlagRange {
  std::vector<int32_t> pos;
  int32_t radius = 0;
  FIELDS(pos, radius)
};
// A flag of the battle: its monster id and its ranges (only the first is used).
struct CampFlagRow {
  int32_t flagId = 0;
  std::vector<CampFlagRange> flagRange;
  FIELDS(flagId, flagRange)
};
struct CampFlagBattleTable {
  int32_t activeSceneId = 0;
  int32_t endScore = 0;
  std::optional<int32_t> flagScore;  // a whole flag's capture points; 100 when missing
  int32_t nActivityLastTime = 0;
  std::vector<CampFlagRow> campFlag;
  FIELDS(activeSceneId, endScore, flagScore, nActivityLastTime, campFlag)
};

// An area of the experience bubble activity: the centre tile {x, y}, the radius in tiles, the
// experience multiple and whether a marker shows it.
struct AddExpArea {
  std::vector<int32_t> pos;
  int32_t radius = 0;
  int32_t multiple = 0;
  bool show = false;
  FIELDS(pos, radius, multiple, show)
};
// ClientShow: the marker's UI effect by multiple (entry m for multiple m, from 1).
struct AddExpActTable {
  int32_t activeSceneId = 0;
  std::vector<AddExpArea> activeRange;
  std::vector<int32_t> ClientShow;
  FIELDS(activeSceneId, activeRange, ClientShow)
};

extern TableGlobal<std::vector<GodShieldFbRow>> GodShieldFbConfig;
extern TableGlobal<SimpleFbCommTable> SimpleFbCommConfig;
extern TableGlobal<CampFlagBattleTable> CampFlagBattleConfig;
extern TableGlobal<AddExpActTable> AddExpActConfig;

void RegisterSceneActivityTables(ModuleRegistry& registry);
// Their modules, for the list of every global-table module.
extern const std::string_view kSceneActivityModules[4];
