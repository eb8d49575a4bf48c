#pragma once
// The appearance event's table (module FengShenFashion/FengShenFashionCfg, global
// FengShenFashionCfg): its five rewards in tab order (foot print, wing, fashion, weapon, mount),
// each with the tasks that earn it; the task texts; the appearance each tab previews; the title
// over the window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFengShenFashionCfg = "FengShenFashion/FengShenFashionCfg";
}  // namespace server_path

// One reward: the task indexes that earn it (two, three for the mount), its awards (the first is
// the item shown) and the two texts under it.
struct FengShenRewardRow {
  std::vector<int32_t> task;
  AwardList awards;
  std::string awardName;
  std::string awardDesc;
  FIELDS(task, awards, awardName, awardDesc)
};

struct FengShenTaskRow {
  int32_t index = 0;
  std::string taskName;
  std::string taskDesc;
  FIELDS(index, taskName, taskDesc)
};

struct FengShenFashionTable {
  std::vector<FengShenRewardRow> List;
  std::vector<FengShenTaskRow> TaskConfig;
  // By tab: the foot print's UI effect, the wing, the fashion's role model, the weapon, the mount.
  std::vector<int32_t> FashionCfg;
  std::optional<int32_t> TitleId;
  FIELDS(List, TaskConfig, FashionCfg, TitleId)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<FengShenFashionTable> FengShenFashionCfg;

void RegisterFengShenFashionTable(ModuleRegistry& registry);
