/*
 * Splits seconds by integer division and remainder and prints the parts; units too small for a
 * text are cut off, not rounded.
 */
#include "game/time/time_util.h"

#include "base/format.h"

std::string TimeUtil::FormatSecond(int64_t seconds, int format) {
  if (seconds < 0) seconds = 0;
  // 3725 gives h 1, m 2 and s 5; h is the total of hours, not capped at 23.
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (format == 2) return FormatText("%02d:%02d", seconds / 60, s);
  // 359999 s still prints as 99:59:59, while 360000 s has h 100 and becomes 4d 04:00:00.
  if (format == 1 && h >= 100) return FormatText("%dd %02d:%02d:%02d", h / 24, h % 24, m, s);
  return FormatText("%02d:%02d:%02d", h, m, s);
}

std::string TimeUtil::FormatSecond2Str(int64_t seconds) {
  const DHMS t = Format2TableDHMS(seconds);
  // 90061 s gives 1天1小时; the remaining minute and second are dropped.
  if (t.day > 0) return FormatText("%d天%d小时", t.day, t.hour);
  if (t.hour > 0) return FormatText("%d小时%d分", t.hour, t.min);
  if (t.min > 0) return FormatText("%d分%d秒", t.min, t.s);
  return FormatText("%d秒", t.s);
}

std::string TimeUtil::FormatMinStr(int64_t seconds, bool with_seconds) {
  if (seconds < 0) seconds = 0;
  if (!with_seconds) return FormatText("%d分", seconds / 60);
  return FormatText("%d分%d秒", seconds / 60, seconds % 60);
}

std::string TimeUtil::FormatMinHasHourStr(int64_t seconds, bool with_seconds) {
  // Negative input also takes this branch, and FormatMinStr raises it to 0.
  if (seconds < 3600) return FormatMinStr(seconds, with_seconds);
  const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (!with_seconds) return FormatText("%d小时%d分", hours, minutes);
  return FormatText("%d小时%d分%d秒", hours, minutes, seconds % 60);
}

TimeUtil::DHMS TimeUtil::Format2TableDHMS(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

std::string TimeUtil::FormatTable2HMS(const DHMS& t) {
  return FormatText("%02d:%02d:%02d", t.day * 24 + t.hour, t.min, t.s);
}
