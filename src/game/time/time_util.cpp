#include "game/time/time_util.h"

#include "base/format.h"

std::string TimeUtil::FormatSecond(int64_t seconds, int format) {
  if (seconds < 0) seconds = 0;
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (format == 2) return FormatText("%02d:%02d", seconds / 60, s);
  if (format == 1 && h >= 100) return FormatText("%dd %02d:%02d:%02d", h / 24, h % 24, m, s);
  return FormatText("%02d:%02d:%02d", h, m, s);
}
