#pragma once
// Small item tables the bag's display lookups and the gift chooser read:
//  - ItemGiftConfig (module item/ItemGiftConfig): a choose-one gift's rewards by gift item id,
//    in choice order (choice n is the server's index n);
//  - RandomItem (module item/RandomItem): the random boxes, each with its groups of possible
//    rewards;
//  - SaintSwordConfig (module item/SaintSwordConfig): the saint sword's weapon model.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kItemGiftConfig = "item/ItemGiftConfig";
inline constexpr std::string_view kRandomItem = "item/RandomItem";
inline constexpr std::string_view kSaintSwordConfig = "item/SaintSwordConfig";
}  // namespace server_path

using ItemGiftTable = KeyedRows<int32_t, std::vector<AwardEntry>>;

struct RandomItemRow {
  int32_t itmeId = 0;                             // the box's item id
  std::vector<std::vector<AwardEntry>> randomCfg;  // reward groups; the first entry shows first
  FIELDS(itmeId, randomCfg)
};
using RandomItemTable = std::vector<RandomItemRow>;

struct SaintSwordTable {
  int32_t nModelId = 0;  // the weapon model shown for the saint sword item
  FIELDS(nModelId)
};

// The loaded globals; null until their module has loaded (read as empty).
extern TableGlobal<ItemGiftTable> ItemGiftConfig;
extern TableGlobal<RandomItemTable> RandomItem;
extern TableGlobal<SaintSwordTable> SaintSwordConfig;

// The rewards of a choose-one gift; null when the item is no such gift.
const std::vector<AwardEntry>* ItemGiftRewards(int32_t item_id);

void RegisterItemShowTables(ModuleRegistry& registry);
