#pragma once
// OtherData: server-wide facts the features gate on: when the server opened and when it was
// last merged. Day counts follow the server's calendar (its time zone, via TimeService), so a
// device in another zone sees the same day number as the server: the opening day is day 1, and
// day 2 starts at the server's first midnight after the opening.
#include <cstdint>

#include "base/singleton.h"

class OtherData : public Singleton<OtherData> {
 public:
  OtherData();
  ~OtherData();
  OtherData(const OtherData&) = delete;
  OtherData& operator=(const OtherData&) = delete;

  // Unix seconds; 0 (the default) means not known yet / never merged.
  void SetOpenServerTime(double unix_seconds) { open_server_time_ = unix_seconds; }
  void SetCombindServerTime(double unix_seconds) { combind_server_time_ = unix_seconds; }
  double GetOpenServerTime() const { return open_server_time_; }
  double GetCombindServerTime() const { return combind_server_time_; }

  // Day of the server's life counted from 1 at the current server time; 0 while the opening
  // time or the server time is unknown, or when the server time lies before the opening.
  int GetOpenServerDays() const;
  // The same since the last merge; 0 for a server never merged. The flag that some callers
  // pass changes nothing: both forms count the current day.
  int GetCombindDays(bool count_today = true) const;
  // The day count of `since` at an arbitrary server time (for tests and previews).
  static int DaysSince(double since_unix, double at_unix);

 private:
  double open_server_time_ = 0;
  double combind_server_time_ = 0;
};
