#pragma once
// ChangeNameGift/ChangeNameGiftCfg (global ChangeNameGiftCfg): the change-name gift, sold from
// the open-server day openDay until bought, for zs (game-currency units, 100 per yuan), with its
// awards in display order.
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_rows.h"

namespace server_path {
inline constexpr std::string_view kChangeNameGiftCfg = "ChangeNameGift/ChangeNameGiftCfg";
}  // namespace server_path

struct ChangeNameGiftTable {
  int32_t openDay = 0;
  int64_t zs = 0;
  AwardList awards;
  FIELDS(openDay, zs, awards)
};

// Null until its module has loaded.
extern TableGlobal<ChangeNameGiftTable> ChangeNameGiftCfg;
