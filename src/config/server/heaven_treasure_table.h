#pragma once
// The heaven-treasure draw's table (module activity/HeavenTreasureConfig, global
// HeavenTreasureConfig): the three draws' costs in draw items, the prizes the window shows, the
// reward rows by total draws and the draw item's quick-buy offers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kHeavenTreasureConfig = "activity/HeavenTreasureConfig";
}  // namespace server_path

struct HeavenTreasureItemCount {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};

// A draw kind (1 to 3): the draw items it takes.
struct HeavenTreasureCostRow {
  HeavenTreasureItemCount needItem;
  FIELDS(needItem)
};

// A reward row: reached at `count` draws; `awards` hold entries per profession (AwardEntry::job).
struct HeavenTreasureDrawAward {
  int32_t count = 0;
  AwardList awards;
  FIELDS(count, awards)
};

// A quick-buy offer: `materials` the item and count it gives, `money` its gold price.
struct HeavenTreasureQuickBuy {
  HeavenTreasureItemCount materials;
  int32_t money = 0;
  FIELDS(materials, money)
};

struct HeavenTreasureTable {
  std::vector<HeavenTreasureCostRow> drawCost;
  // At most nine; the window's show cells past the list stay empty.
  AwardList clientShowLib;
  // By rising `count`, at most six.
  std::vector<HeavenTreasureDrawAward> drawAwards;
  std::vector<HeavenTreasureQuickBuy> QuicklyBuy;
  FIELDS(drawCost, clientShowLib, drawAwards, QuicklyBuy)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<HeavenTreasureTable> HeavenTreasureConfig;

void RegisterHeavenTreasureTable(ModuleRegistry& registry);
