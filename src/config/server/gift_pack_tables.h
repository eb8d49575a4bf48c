#pragma once
// The gift-pack tables:
// - monthCard/VipConcCfg (global VipConcCfg): the three month cards by type (Vips, from 1), each
//   with its purchase and renewal price in gold and its daily gift; the bundle of all three
//   (BuyPerpetualGift) with its full price and the last open-server day it is sold on.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kVipConcCfg = "monthCard/VipConcCfg";
}  // namespace server_path

struct VipConcCardRow {
  int64_t buyNeedYB = 0;      // gold to buy the card
  int64_t renewalNeedYB = 0;  // gold to renew it
  AwardList dailyVipGift;     // the daily gift
  FIELDS(buyNeedYB, renewalNeedYB, dailyVipGift)
};
struct VipConcBundle {
  int64_t buyGiftNeedYB = 0;                // the bundle's full price in gold
  std::optional<int32_t> needOpenServerDay;  // the last open-server day it is sold on (3 when absent)
  FIELDS(buyGiftNeedYB, needOpenServerDay)
};
struct VipConcTable {
  std::vector<VipConcCardRow> Vips;  // by card type, from 1
  VipConcBundle BuyPerpetualGift;
  FIELDS(Vips, BuyPerpetualGift)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<VipConcTable> VipConcCfg;

void RegisterGiftPackTables(ModuleRegistry& registry);
