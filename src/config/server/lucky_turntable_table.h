#pragma once
// The lucky turntable's table (module activity/LuckyTurntableActConfig, global
// LuckyTurntableActConfig): per term the eight cells of the wheel, the score price of each draw
// of a wheel and each term's open-server days.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kLuckyTurntableActConfig = "activity/LuckyTurntableActConfig";
}  // namespace server_path

// A cell of the wheel: its first award is the cell's prize.
struct LuckyTurntableCell {
  AwardList awards;
  FIELDS(awards)
};

struct LuckyTurntableActTable {
  // One wheel per term, its cells in cell order (eight).
  std::vector<std::vector<LuckyTurntableCell>> turntableCfg;
  // Entry n: the price of the n-th draw of a wheel; the length is the draws a wheel allows.
  std::vector<int32_t> consumeScore;
  // One row per term; the second number is the term's last open-server day.
  std::vector<std::vector<int32_t>> actTimeCfg;
  FIELDS(turntableCfg, consumeScore, actTimeCfg)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<LuckyTurntableActTable> LuckyTurntableActConfig;

void RegisterLuckyTurntableTable(ModuleRegistry& registry);
