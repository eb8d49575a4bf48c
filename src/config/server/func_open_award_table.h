#pragma once
// The feature preview's table (module FuncOpen/FuncOpenAwardCfg): from which circle and level
// the preview shows, and the features in the order they unlock, each with its unlock level, its
// name, its HUD icon and its reward (the first award is the one shown and claimed).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFuncOpenAwardCfg = "FuncOpen/FuncOpenAwardCfg";
}  // namespace server_path

struct FuncOpenAwardEntry {
  int32_t needLevel = 0;
  std::string name;  // rich text
  std::string icon;  // the HUD picture "icon_" + icon
  AwardList awards;
  FIELDS(needLevel, name, icon, awards)
};

struct FuncOpenAwardCfg {
  std::vector<int32_t> openLv;               // {circle, level} from which the preview shows
  std::vector<FuncOpenAwardEntry> funcList;  // the feature id is the position from 1
  FIELDS(openLv, funcList)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<FuncOpenAwardCfg> FuncOpenAwardConfig;

void RegisterFuncOpenAwardTable(ModuleRegistry& registry);
