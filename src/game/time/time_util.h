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
}  // namespace TimeUtil
