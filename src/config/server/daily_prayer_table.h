#pragma once
// The daily prayer (module DailyPrayer/DailyPrayerConfig): a limited number of prayers a day,
// the first free and each further one dearer, every prayer giving bound gold and bound coins,
// with a chance of a critical prayer that multiplies the gain.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/server/server_paths.h"
#include "config/core/table_global.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kDailyPrayerConfig = "DailyPrayer/DailyPrayerConfig";
}

struct DailyPrayerTime {
  ConsumeEntry consume;       // currency type 10
  AwardEntry awardBindYb;     // bound gold (type 5)
  AwardEntry awardBindCoin;   // bound coins (type 3)
  FIELDS(consume, awardBindYb, awardBindCoin)
};
struct DailyPrayerTable {
  int32_t normalPrayerMaxTime = 0;
  std::vector<int32_t> vipPrayerMaxTime;  // position = VIP level
  int32_t freePrayerTime = 0;
  int32_t Crit = 0;
  int32_t CritAwardRate = 0;
  int32_t CritAwardTime = 0;
  std::vector<DailyPrayerTime> Time;  // row n: the n-th prayer of the day
  FIELDS(normalPrayerMaxTime, vipPrayerMaxTime, freePrayerTime, Crit, CritAwardRate, CritAwardTime, Time)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<DailyPrayerTable> DailyPrayerConfig;

// Prayers a day at a VIP level: the plain limit without VIP, the VIP list's entry otherwise
// (its last entry above the list).
int32_t DailyPrayerMaxTimes(const DailyPrayerTable& t, int32_t vip);
// The row of the n-th prayer (from 1); null past the table.
const DailyPrayerTime* DailyPrayerRow(const DailyPrayerTable& t, int32_t n);
// Whether the next prayer may be made after `done` today.
bool DailyPrayerAllowed(const DailyPrayerTable& t, int32_t done, int32_t vip);

void RegisterDailyPrayerTable(ModuleRegistry& registry);
