#pragma once
// The rune hunt's table (module activity/RuneCfg, global RuneCfg): the three draw kinds' costs,
// the target rewards by total draws, the weekdays the hunt is open, and per rune library the
// prize show of each profession.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kRuneCfg = "activity/RuneCfg";
}  // namespace server_path

// An item and how many of it.
struct RuneItemCount {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};

// A draw kind: `gold` its gold price, `num` the draws it makes (a key's worth is gold / num in
// the many-draw kinds), `item` the rune keys that pay for it instead.
struct RuneCostRow {
  int32_t gold = 0;
  int32_t num = 0;
  RuneItemCount item;
  FIELDS(gold, num, item)
};

// A target reward: reached at `times` total draws; the first award is the one shown.
struct RuneTimesAward {
  int32_t times = 0;
  AwardList awards;
  FIELDS(times, awards)
};

struct RuneTable {
  // By draw kind (1 to 3).
  std::vector<RuneCostRow> cost;
  // By rising `times`; row k is claimed as k.
  std::vector<RuneTimesAward> timesAwardCfg;
  // The weekdays the hunt is open: 0 Sunday to 6 Saturday.
  std::vector<int32_t> openWeekList;
  // By library (from 1), six lists: per profession p the 11 prize ids (list 2p - 1) and the 11
  // effect ids over them (list 2p).
  std::vector<std::vector<std::vector<int32_t>>> clientShow;
  FIELDS(cost, timesAwardCfg, openWeekList, clientShow)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<RuneTable> RuneCfg;

void RegisterRuneTable(ModuleRegistry& registry);
