/*
 * Loads the daily prayer table and answers how many prayers a day allows and whether one more may
 * be made. The lookups work on the table passed in and not on the global, so a caller must hold a
 * loaded table first.
 */
#include "config/server/daily_prayer_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DailyPrayerTable> DailyPrayerConfig{ServerModule(server_path::kDailyPrayerConfig)};

namespace {

struct DailyPrayerFile {
  DailyPrayerTable DailyPrayerConfig;
  FIELDS(DailyPrayerConfig)
};

}  // namespace

int32_t DailyPrayerMaxTimes(const DailyPrayerTable& t, int32_t vip) {
  if (vip <= 0 || t.vipPrayerMaxTime.empty()) return t.normalPrayerMaxTime;
  // With limits {3, 5}, VIP 2 gets 5, and VIP 4, past the list, falls through to the last entry,
  // also 5.
  if (const int32_t* n = Nth(t.vipPrayerMaxTime, vip)) return *n;
  return t.vipPrayerMaxTime.back();
}

const DailyPrayerTime* DailyPrayerRow(const DailyPrayerTable& t, int32_t n) { return Nth(t.Time, n); }

bool DailyPrayerAllowed(const DailyPrayerTable& t, int32_t done, int32_t vip) {
  // Both the limit and the table bound the day: with a limit of 5 but three rows, done = 3 looks
  // up row 4, finds none and refuses.
  return done >= 0 && done < DailyPrayerMaxTimes(t, vip) && DailyPrayerRow(t, done + 1) != nullptr;
}

void RegisterDailyPrayerTable(ModuleRegistry& registry) {
  RegisterGlobals<DailyPrayerFile>(registry, ServerModule(server_path::kDailyPrayerConfig),
                                   [](const std::string&, DailyPrayerFile&& f) {
                                     DailyPrayerConfig = std::make_shared<const DailyPrayerTable>(std::move(f.DailyPrayerConfig));
                                   });
}
