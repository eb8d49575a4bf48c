#pragma once
// The dungeon table (module FuBen/FuBenConfig): one row per dungeon id, the ids from 1 without
// gaps. Each row: its name and scene, the kind of dungeon it is (fbType, a FubenType; 0 a
// dungeon of no kind), who may enter (minLevel, circle, openServer: 0 for no bound), its
// seconds of play, the claim countdown after a pass, the day's free entries and entry cost,
// and the pass rewards, pass conditions and claim kinds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFuBenConfig = "FuBen/FuBenConfig";
}  // namespace server_path

struct FuBenEnterCfg {
  int32_t freeTimes = 0;  // free entries a day
  ConsumeList consumes;   // what one entry costs
  FIELDS(freeTimes, consumes)
};

struct FuBenPassCond {
  int32_t count = 0;
  FIELDS(count)
};

// A claim kind: 1 the normal claim, 2 the gold-priced one (the first entry of its consumes).
struct FuBenClaimKind {
  int32_t type = 0;
  ConsumeList consumes;
  FIELDS(type, consumes)
};

struct FuBenPassCfg {
  AwardList awards;
  std::vector<FuBenPassCond> passConds;  // a pass needs the largest count
  std::vector<FuBenClaimKind> getAwardsType;
  FIELDS(awards, passConds, getAwardsType)
};

struct FuBenRow {
  std::string name;
  int32_t sceneID = 0;
  int32_t fbType = 0;
  int32_t minLevel = 0;
  int32_t circle = 0;
  int32_t openServer = 0;
  int32_t fbTime = 0;  // seconds of play
  std::optional<int32_t> fbCompleteAddTime;  // seconds of the claim countdown (60 without)
  FuBenEnterCfg enterCfg;
  FuBenPassCfg passCfg;
  FIELDS(name, sceneID, fbType, minLevel, circle, openServer, fbTime, fbCompleteAddTime, enterCfg, passCfg)
};
using FuBenTable = KeyedRows<int32_t, FuBenRow>;

// The loaded global; null until its module has loaded.
extern TableGlobal<FuBenTable> FuBen;

// The row of a dungeon id, or null.
const FuBenRow* FuBenRowOf(int32_t fuben_id);

void RegisterFuBenTable(ModuleRegistry& registry);
