#pragma once
// TimeUtil: texts of durations.
#include <cstdint>
#include <string>

namespace TimeUtil {
// Seconds as text: format 1 "HH:MM:SS" with hours up to 99 and days beyond as "Nd HH:MM:SS",
// format 2 "MM:SS" (minutes not capped), any other format "HH:MM:SS" (hours not capped).
// Negative seconds count as 0.
std::string FormatSecond(int64_t seconds, int format = 3);
// Minutes and seconds, "MM:SS" (format 2 of FormatSecond).
inline std::string FormatSecond2MS(int64_t seconds) { return FormatSecond(seconds, 2); }
// Hours, minutes and seconds, "HH:MM:SS" with the hours not capped; negative seconds as 0.
inline std::string FormatSecond2HMS(int64_t seconds) { return FormatSecond(seconds, 3); }
// A long duration text of its two largest units: "1天2小时" from a day on, "3小时5分" from an
// hour on, "4分6秒" from a minute on, else "7秒". Negative seconds count as 0 ("0秒").
std::string FormatSecond2Str(int64_t seconds);
// Whole minutes of a duration, "12分"; with_seconds adds the seconds left over, "12分5秒".
// Negative seconds count as 0.
std::string FormatMinStr(int64_t seconds, bool with_seconds = false);
// The same with the whole hours split off from an hour on: "2小时3分", with_seconds "2小时3分5秒";
// below an hour it is FormatMinStr's text. Negative seconds count as 0.
std::string FormatMinHasHourStr(int64_t seconds, bool with_seconds = false);
// A duration split into whole days, hours (0-23), minutes and seconds; negative counts as 0.
struct DHMS {
  int64_t day = 0;
  int64_t hour = 0;
  int64_t min = 0;
  int64_t s = 0;
  friend bool operator==(const DHMS&, const DHMS&) = default;
};
DHMS Format2TableDHMS(int64_t seconds);
// "HH:MM:SS" of such a split, the days counted into the hours ("25:01:01" for 1 d 1 h 1 min 1 s).
std::string FormatTable2HMS(const DHMS& t);
}  // namespace TimeUtil
