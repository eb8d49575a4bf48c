#pragma once
// LevelGift/PopLevelGiftCfg (global PopLevelGiftCfg): the pop-up level gift's rows in order, each
// the role level it belongs to and its items; an item row for one profession (job above 0) or one
// sex (sex 0 or 1) is given to those roles only.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"

namespace server_path {
inline constexpr std::string_view kPopLevelGiftCfg = "LevelGift/PopLevelGiftCfg";
}  // namespace server_path

struct LevelGiftItemRow {
  int32_t id = 0;
  int32_t bind = 0;
  std::optional<int32_t> job;  // absent or 0: every profession
  std::optional<int32_t> sex;  // absent or -1: both sexes
  FIELDS(id, bind, job, sex)
};

struct LevelGiftRow {
  int32_t nLevel = 0;
  std::vector<LevelGiftItemRow> award;
  FIELDS(nLevel, award)
};

struct PopLevelGiftTable {
  std::vector<LevelGiftRow> Awards;
  FIELDS(Awards)
};

// Null until its module has loaded.
extern TableGlobal<PopLevelGiftTable> PopLevelGiftCfg;
