#pragma once
// The treasure hunt's table (module activity/DmkjCfg, global DmkjCfg): the three draw kinds'
// costs, per prize library the prize board of each profession, the count awards and the HUD
// icon, and the points shop.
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
inline constexpr std::string_view kDmkjCfg = "activity/DmkjCfg";
}  // namespace server_path

// An item and how many of it.
struct DmkjItemCount {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};

// A draw kind: `gold` the gold a draw of the kind costs without keys, `num` the prizes it draws,
// `item` the keys that pay for it instead.
struct DmkjCostRow {
  int32_t gold = 0;
  int32_t num = 0;
  DmkjItemCount item;
  FIELDS(gold, num, item)
};

// A count award: reached at `needCount` draws.
struct DmkjCountAward {
  int32_t needCount = 0;
  AwardList awards;
  FIELDS(needCount, awards)
};

// An item a points purchase also takes.
struct DmkjNeedItem {
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> type;
  std::optional<int32_t> bind;
  FIELDS(id, count, type, bind)
};

// A points-shop row: the goods `id` (an item of award type `type`, bound by `bind`) for `point`
// points (0 or less: none) and `needItem`; shown on shop tab `tabIndex`, to profession `job` and
// sex `sex`, from open-server day `openServerDay` (each absent: no limit). A row's position in
// the shop, from 1, is the index a purchase names.
struct DmkjShopRow {
  int32_t id = 0;
  int32_t type = 0;
  int32_t bind = 0;
  int32_t point = 0;
  std::optional<DmkjNeedItem> needItem;
  std::optional<int32_t> tabIndex;
  std::optional<int32_t> job;
  std::optional<int32_t> sex;
  std::optional<int32_t> openServerDay;
  FIELDS(id, type, bind, point, needItem, tabIndex, job, sex, openServerDay)
};

struct DmkjTable {
  // By draw kind (1 to 3).
  std::vector<DmkjCostRow> cost;
  // By library (from 1), six lists: per profession p the 20 prize ids (list 2p - 1) and the 20
  // effect ids behind them (list 2p).
  std::vector<std::vector<std::vector<int32_t>>> clientShow;
  // By library, the count awards by rising need.
  std::vector<std::vector<DmkjCountAward>> countAward;
  // By library, the HUD icon's image name (a plain name: letters, digits, "_").
  std::vector<std::string> showIconCfg;
  std::vector<DmkjShopRow> shop;
  FIELDS(cost, clientShow, countAward, showIconCfg, shop)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<DmkjTable> DmkjCfg;

// The row of draw kind `kind` (1 to 3); none when the table has no such row.
const DmkjCostRow* DmkjCost(const DmkjTable& t, int kind);
// Library `lib`'s entry of a per-library list (from 1); none when the list has none.
template <class T>
const T* DmkjOfLib(const std::vector<T>& list, int lib) {
  return lib >= 1 && static_cast<size_t>(lib) <= list.size() ? &list[static_cast<size_t>(lib) - 1] : nullptr;
}

void RegisterDmkjTable(ModuleRegistry& registry);
