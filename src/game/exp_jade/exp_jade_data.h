#pragma once
// ExpJadeData: today's use counts of the experience jades, by the position of each jade's row in
// ExpJadeConfig.ExpJadeItems, and the lookups the extraction window reads.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/exp_jade_table.h"

class ExpJadeData : public Singleton<ExpJadeData> {
 public:
  ExpJadeData();
  ExpJadeData(const ExpJadeData&) = delete;
  ExpJadeData& operator=(const ExpJadeData&) = delete;

  // Replaces today's use counts.
  void SetExpJadeDayCount(std::vector<int32_t> counts) { nExpJadeDayCountList = std::move(counts); }
  // The first row of the item id and its position counted from 1; nothing without one.
  static std::optional<std::pair<const ExpJadeItem*, int>> GetExpJadeConfig(int item_id);
  // Today's uses of the jade; 0 when none is known.
  int32_t GetExpJadeDayCount(int item_id) const;
  // (daily uses, extra uses): the extra uses of nAddTimes do not count, so the second is 0; a
  // jade without a row has no uses at all.
  static std::pair<int32_t, int32_t> GetExpJadeMaxDayCount(int item_id);
  // The daily maximum less today's uses, never below 0.
  int32_t GetExpJadeRemainCount(int item_id) const;

  std::vector<int32_t> nExpJadeDayCountList;
};
