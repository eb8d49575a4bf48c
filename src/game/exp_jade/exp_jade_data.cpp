/*
 * Finds a jade's config row by item id and uses the row's position, counted from 1, to read
 * today's uses from the model's list.
 */
#include "game/exp_jade/exp_jade_data.h"

#include <algorithm>

#include "config/core/table_list.h"

ExpJadeData::ExpJadeData() : Singleton(this, "[ExpJadeData] Attemp to create a singleton twice !") {}

std::optional<std::pair<const ExpJadeItem*, int>> ExpJadeData::GetExpJadeConfig(int item_id) {
  if (!ExpJadeConfig) return std::nullopt;
  const std::vector<ExpJadeItem>& rows = ExpJadeConfig->ExpJadeItems;
  // The returned pointer goes into the table's own rows, so it must not outlive the table.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].itemId == item_id) return std::make_pair(&rows[i], static_cast<int>(i) + 1);
  return std::nullopt;
}

int32_t ExpJadeData::GetExpJadeDayCount(int item_id) const {
  auto found = GetExpJadeConfig(item_id);
  if (!found) return 0;
  const int32_t* n = Nth(nExpJadeDayCountList, found->second);
  return n ? *n : 0;
}

std::pair<int32_t, int32_t> ExpJadeData::GetExpJadeMaxDayCount(int item_id) {
  auto found = GetExpJadeConfig(item_id);
  return {found ? found->first->nLimitTimes : 0, 0};
}

int32_t ExpJadeData::GetExpJadeRemainCount(int item_id) const {
  // A limit of 3 with 5 uses gives 0, not -2.
  return std::max(0, GetExpJadeMaxDayCount(item_id).first - GetExpJadeDayCount(item_id));
}
