/*
 * Turns the bag and the recycle config into what the war-spirit panels show.
 * InitZhanLingRecycleData sorts the recyclable stones into lists by level and adds up their yield;
 * range lookups and totals then read that result without looking at the bag again. The lists are
 * therefore only as fresh as the last rebuild, and callers rebuild after a bag change. The shop
 * side combines a row's limit with the reported bought counts.
 */
#include "game/common_npc_panel/common_shop_recycle_data.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/mars/mars_data.h"

namespace {

// The last level a label reads "and above" from.
constexpr int kTopLabelLevel = 15;

const LifeStoneEquipRecycleTable* Recycle() {
  return WarriorSpiritConfig ? &WarriorSpiritConfig->LifeStoneEquipRecycle : nullptr;
}

}  // namespace

const std::vector<std::vector<int32_t>>* CommonShopRecycleData::GetRecycleBtnCfgByType(std::string_view view_param) {
  if (view_param != zhanling || !Recycle()) return nullptr;
  return &Recycle()->RecycleBtn;
}

std::pair<int, int> CommonShopRecycleData::GetZhanLingRecycleData(int item_id) {
  return MarsData::GetZhanLingLifeStoneLevel(item_id);
}

void CommonShopRecycleData::InitZhanLingRecycleData() {
  recycle_lists_.clear();
  // Set to 0 before the early return below, so a rebuild without config or bag still counts as
  // done, and GetTotalExpAndPoint does not start another.
  money_total_ = 0;
  point_total_ = 0;
  const LifeStoneEquipRecycleTable* table = Recycle();
  if (!table || !ItemData::Instance) return;
  for (const auto& [cell, record] : ItemData::Instance->GetBagItemDataList()) {
    if (!record) continue;
    const auto [level, kind] = GetZhanLingRecycleData(record->item_id);
    if (level <= 0) continue;
    auto by_kind = table->RecycleCfg.find(kind);
    if (by_kind == table->RecycleCfg.end()) continue;
    auto gain = by_kind->second.find(level);
    if (gain == by_kind->second.end()) continue;
    // Reached only after kind and level were both found in the config, so a level gets a list only
    // when it has a recyclable stone.
    recycle_lists_[level].push_back(record->series);
    *money_total_ += gain->second.addMoney;
    *point_total_ += gain->second.addPoint;
  }
}

ZhanlingRecycleType CommonShopRecycleData::GetZhanlingRecycleType(std::optional<int> first, std::optional<int> last,
                                                                  std::string_view view_param) const {
  ZhanlingRecycleType out;
  if (!first || !last) return out;
  auto list_of = [this](int level) {
    auto it = recycle_lists_.find(level);
    return it == recycle_lists_.end() ? std::vector<int64_t>{} : it->second;
  };
  auto label = [&](const char* key, auto... args) {
    // Without the language table the name is empty, but the series and count are still filled.
    return Language::Instance ? Language::Instance->FormatAt({"CommonRecycle", std::string(view_param), key}, args...)
                              : std::string();
  };
  // The label follows the first matching case: {5, 5} takes Recycle1, {1, 15} Recycle3, {10, 15}
  // Recycle4 and {5, 9} Recycle2. A range from 1 is tested before the top level, so {1, 15} never
  // reaches Recycle4.
  if (*first == *last) {
    out.series_list = list_of(*first);
    out.nCount = static_cast<int>(out.series_list.size());
    out.sName = label("Recycle1", *first, out.nCount);
    return out;
  }
  // Joins the lists in rising level order; a first level above the last gives no stones.
  for (int level = *first; level <= *last; ++level) {
    const std::vector<int64_t> l = list_of(level);
    out.series_list.insert(out.series_list.end(), l.begin(), l.end());
  }
  out.nCount = static_cast<int>(out.series_list.size());
  if (*first == 1)
    out.sName = label("Recycle3", *last, out.nCount);
  else if (*last == kTopLabelLevel)
    out.sName = label("Recycle4", *first, out.nCount);
  else
    out.sName = label("Recycle2", *first, *last, out.nCount);
  return out;
}

std::pair<int64_t, int64_t> CommonShopRecycleData::GetTotalExpAndPoint() {
  // Totals are missing only until the first rebuild. Later calls return the stored values, even if
  // the bag has changed since.
  if (!money_total_ || !point_total_) InitZhanLingRecycleData();
  return {money_total_.value_or(0), point_total_.value_or(0)};
}

int CommonShopRecycleData::GetZhanlingMaxEquip() { return Recycle() ? Recycle()->MaxEquipGrade : 0; }

const std::vector<LifeStoneMarketRow>* CommonShopRecycleData::GetZhanlingShopConfig() {
  return Recycle() ? &Recycle()->ItemMarket : nullptr;
}

std::optional<int> CommonShopRecycleData::GetZhanlingShopLeft(const LifeStoneMarketRow& row) const {
  if (row.limit <= 0) return std::nullopt;
  // Clamped at 0: a limit of 5 with 7 bought gives 0, not -2.
  return std::max(0, row.limit - GetZhanlingShopDataByIndex(row.index));
}
