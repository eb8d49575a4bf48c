// The depot and donation part of GuildData: the depot's items in depot order, the bag items that
// can be put in, the level and profession filters, recycling, the clearing setting, the level
// lists, and the two daily donation rows with their counts.
#include <algorithm>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_data.h"
#include "runtime/models/other_data.h"

namespace {
constexpr int32_t kGoldItemId = 303;
// The size of one portion. It becomes the row's count, by which SetGuildGxDataList divides, so it
// must not be 0.
constexpr int64_t kGoldUnit = 100;
constexpr int32_t kCoinItemId = 301;
constexpr int64_t kCoinUnit = 100000;
// Level-or-circle ids from this value up are a circle times it.
constexpr int32_t kCircleUnit = 1000;
// The level an item with a circle condition counts as.
constexpr int32_t kCircleItemLevel = 100;

GuildGxRow MakeRow(const GuildDonateRow& cfg, int32_t id, int64_t count) {
  GuildGxRow row;
  // Assigning through the base type copies the configured fields and leaves the row's own ones,
  // which are set below.
  static_cast<GuildDonateRow&>(row) = cfg;
  row.id = id;
  row.count = count;
  row.is_bind = 0;
  return row;
}

// An item may have no condition list; the shared empty one lets callers loop without a check.
const std::vector<ItemUseCond>& CondsOf(const ItemConfigRecord& cfg) {
  static const std::vector<ItemUseCond> kNone;
  return cfg.conds ? *cfg.conds : kNone;
}

// The first band, in row order, of the item's circle, with its level inside the band and an
// entry for its type.
int64_t BandValue(const std::vector<GuildDepotBandRow>& rows, const ItemConfigRecord* cfg) {
  if (!cfg) return 0;
  const ItemLevel need = ItemData::GetItemLevel(cfg->item_id);
  for (const GuildDepotBandRow& row : rows) {
    if (row.itemCircle != need.circle || row.itemLevel.size() < 2) continue;
    // The upper bound comes first: itemLevel {80, 70} covers levels 70 to 80, both included. A
    // band that fits but has no entry for the item's type does not end the search.
    if (need.level < row.itemLevel[1] || need.level > row.itemLevel[0]) continue;
    auto gx = row.addGX.find(cfg->type);
    if (gx != row.addGX.end()) return gx->second;
  }
  return 0;
}

// Drops the choices up to the level reported by GetGuildIputInId: with 70 covered, ids 60 and 70
// go and 80 stays. With nothing covered the list is returned unchanged.
std::vector<GuildDepotLevelRow> AboveCovered(const std::vector<GuildDepotLevelRow>& rows) {
  const int32_t covered = GuildData::GetGuildIputInId();
  if (covered <= 0) return rows;
  std::vector<GuildDepotLevelRow> out;
  for (const GuildDepotLevelRow& r : rows)
    if (r.id > covered) out.push_back(r);
  return out;
}

}  // namespace

// ---- depot ----

void GuildData::SetGuildStorageList(std::vector<ItemPtr> list) {
  storage_list_ = std::move(list);
  SortStorageList();
}

// Sorts by type, then by higher item id, smaller stack and lower bind flag. Items without a
// configuration count as type 0.
void GuildData::SortStorageList() {
  auto type_of = [](const ItemPtr& p) {
    const ItemConfigRecord* cfg = p ? ItemData::Config(p->item_id) : nullptr;
    return cfg ? cfg->type : 0;
  };
  std::stable_sort(storage_list_.begin(), storage_list_.end(), [&](const ItemPtr& a, const ItemPtr& b) {
    // Empty entries go last, and two empty ones compare as equal, which the sort needs for a
    // consistent order.
    if (!a || !b) return static_cast<bool>(a) && !b;
    const int ta = type_of(a), tb = type_of(b);
    if (ta != tb) return ta < tb;
    if (a->item_id != b->item_id) return a->item_id > b->item_id;
    if (a->num != b->num) return a->num < b->num;
    return a->is_bind < b->is_bind;
  });
}

// Refills one member list and returns a reference to it, so the next call changes what an earlier
// caller still holds.
const std::vector<ItemPtr>& GuildData::GetDonateEquipList() {
  guild_bag_list_.clear();
  if (!ItemData::Instance) return guild_bag_list_;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    if (!item) continue;
    const ItemConfigRecord* cfg = ItemData::Config(item->item_id);
    if (!cfg) {
      DebugLog("[GuildData] bag item without a configuration skipped: ", item->item_id, " in cell ", cell);
      continue;
    }
    // Leaves out bound items and those for which no put-in band gives a value above 0.
    if (item->is_bind != 1 && GetDonateEquipValue(cfg) > 0) guild_bag_list_.push_back(item);
  }
  return guild_bag_list_;
}

int64_t GuildData::GetDonateEquipValue(const ItemConfigRecord* cfg) {
  return GuildConfig ? BandValue(GuildConfig->guildDepot.itemIputIn, cfg) : 0;
}

// Uses the same band search as GetDonateEquipValue, but over the take-out rows, so an item's cost
// can differ from what putting it in brings.
int64_t GuildData::GetDonateEquipCost(const ItemConfigRecord* cfg) {
  return GuildConfig ? BandValue(GuildConfig->guildDepot.itemGetOut, cfg) : 0;
}

// The id carries one of two filters: below 1000 it is the lowest level wanted, from 1000 up it is
// a circle times 1000. So 70 keeps items that need level 70 or more, and 2000 keeps items that
// need circle 2 or more.
std::vector<ItemPtr> GuildData::FilterEquipmentLevel(const std::vector<ItemPtr>& list, int32_t id) {
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : list) {
    const ItemConfigRecord* cfg = item ? ItemData::Config(item->item_id) : nullptr;
    if (!cfg) {
      // Empty entries and items without a configuration pass the filter, so they do not vanish
      // from the list.
      out.push_back(item);
      continue;
    }
    int64_t level = 0, circle = 0;
    for (const ItemUseCond& c : CondsOf(*cfg)) {
      if (c.cond == UseCondition::ucLevel) {
        level = c.value;
      } else if (c.cond == UseCondition::ucMinCircle) {
        circle = c.value;
        level = kCircleItemLevel;
      }
    }
    const bool keep = id >= kCircleUnit ? id / kCircleUnit <= circle : id <= level;
    if (keep) out.push_back(item);
  }
  return out;
}

std::vector<ItemPtr> GuildData::FilterEquipmentPro(const std::vector<ItemPtr>& list, int32_t id) {
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : list) {
    const ItemConfigRecord* cfg = item ? ItemData::Config(item->item_id) : nullptr;
    std::optional<int64_t> job;
    if (cfg)
      for (const ItemUseCond& c : CondsOf(*cfg))
        if (c.cond == UseCondition::ucJob) job = c.value;
    // An item without a job condition suits any profession, and id 0 switches the filter off.
    if (!job || id == 0 || *job == id) out.push_back(item);
  }
  return out;
}

void GuildData::SetStorageSelctList(int32_t index, int32_t choice) {
  // Boxes are numbered from 1 while the stored choices start at 0. An unknown box is logged and
  // changes nothing.
  if (choice < 1 || choice > static_cast<int32_t>(storage_selct_list_.size())) {
    DebugLog("[GuildData] unknown depot filter box ", choice);
    return;
  }
  storage_selct_list_[static_cast<size_t>(choice - 1)] = index;
}

int32_t GuildData::GetStorageSelctList(int32_t choice) const {
  if (choice < 1 || choice > static_cast<int32_t>(storage_selct_list_.size())) return 0;
  return storage_selct_list_[static_cast<size_t>(choice - 1)];
}

// Returns the series of the items to recycle, not the items. The id is split as in
// FilterEquipmentLevel, but here it is an upper limit. A null list means the equipment in the bag.
std::vector<int64_t> GuildData::GetRecycleListData(int32_t id, const std::vector<ItemPtr>* list) {
  const int32_t circle = id >= kCircleUnit ? id / kCircleUnit : 0;
  const int32_t level = id >= kCircleUnit ? 0 : id;
  static const std::vector<ItemPtr> kNone;
  const std::vector<ItemPtr>& items = list ? *list : ItemData::Instance ? ItemData::Instance->GetBagEquipList() : kNone;
  std::vector<int64_t> series;
  for (const ItemPtr& item : items) {
    if (!item) continue;
    if (GetRecycleBagType(item->item_id, circle, level) && ItemData::GetIsCanRecycle(item->item_id))
      series.push_back(item->series);
  }
  return series;
}

bool GuildData::GetRecycleBagType(int item_id, int32_t circle, int32_t level) {
  const ItemLevel need = ItemData::GetItemLevel(item_id);
  // With a circle limit the item's level no longer counts: limit 2 takes circles 0, 1 and 2.
  // Without one, an item that needs a circle is refused however low its level.
  if (circle > 0) return need.circle <= circle;
  return need.circle <= 0 && need.level <= level;
}

// Finds the highest lower bound among the put-in bands whose opening day has come. On day 10,
// bands opening on days 3, 7 and 14 with lower bounds 60, 70 and 80 give 70. Bands with an opening
// day of 0 or less do not count.
int32_t GuildData::GetGuildIputInId() {
  if (!GuildConfig) return 0;
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  int32_t covered = 0;
  for (const GuildDepotBandRow& row : GuildConfig->guildDepot.itemIputIn) {
    if (row.openDay <= 0 || row.openDay > days || row.itemLevel.size() < 2) continue;
    covered = std::max(covered, row.itemLevel[1]);
  }
  return covered;
}

std::vector<GuildDepotLevelRow> GuildData::GetClearEquipLvList() {
  return GuildConfig ? AboveCovered(GuildConfig->guildDepot.clearEquipLvList) : std::vector<GuildDepotLevelRow>{};
}

std::vector<GuildDepotLevelRow> GuildData::GetEquipLvList() {
  return GuildConfig ? AboveCovered(GuildConfig->guildDepot.EquipLvList) : std::vector<GuildDepotLevelRow>{};
}

// ---- daily donations ----

void GuildData::SetGuildGxDataList() {
  // The rows are built on the first call; later calls refresh the portions in place.
  if (!gx_rows_) {
    const GuildDonateCfg donate = GuildConfig ? GuildConfig->guildDonate : GuildDonateCfg{};
    gx_rows_ = std::vector<GuildGxRow>{MakeRow(donate.donateZs, kGoldItemId, kGoldUnit),
                                       MakeRow(donate.donateYubao, kCoinItemId, kCoinUnit)};
  }
  // The order must match the rows: gold first, then coins.
  const int64_t donated[2] = {today_donate_zs, today_donate_jb};
  for (size_t i = 0; i < gx_rows_->size(); ++i) {
    GuildGxRow& row = (*gx_rows_)[i];
    // Amounts are turned into portions and fractions are kept. With a unit of 100, a daily limit
    // of 1000 and 250 already given, the row shows 10 portions in total, 2.5 used and 7.5 left.
    const double unit = static_cast<double>(row.count);
    row.maxTimes = static_cast<double>(row.dayMaxCount) / unit;
    row.useTimes = static_cast<double>(donated[i]) / unit;
    row.remainTimes = row.maxTimes - row.useTimes;
  }
}
