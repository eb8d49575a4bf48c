/*
 * Counts days between two server times by calendar day number, not by elapsed hours, and gives 0
 * when a needed time is unknown.
 */
#include "runtime/models/other_data.h"

#include "base/log.h"
#include "runtime/time_service.h"

OtherData::OtherData() : Singleton(this, "[OtherData] Attempt to create a singleton twice!") {}

OtherData::~OtherData() = default;

int OtherData::DaysSince(double since_unix, double at_unix) {
  const TimeService* ts = TimeService::Instance;
  if (!ts || since_unix <= 0 || at_unix < since_unix) return 0;
  // With day numbers 100 and 102 the result is 3, since the starting day counts too.
  return static_cast<int>(ts->ServerDayNumber(at_unix) - ts->ServerDayNumber(since_unix)) + 1;
}

int OtherData::GetOpenServerDays() const {
  const TimeService* ts = TimeService::Instance;
  if (!ts || !ts->HasServerTime()) return 0;
  return DaysSince(open_server_time_, ts->GetServerTime());
}

int OtherData::GetCombindDays(bool /*count_today*/) const {
  const TimeService* ts = TimeService::Instance;
  if (!ts || !ts->HasServerTime()) return 0;
  return DaysSince(combind_server_time_, ts->GetServerTime());
}
