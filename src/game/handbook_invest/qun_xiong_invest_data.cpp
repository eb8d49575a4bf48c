/*
 * Turns the seconds left into an absolute end on the frame clock, so the open check and the
 * remaining-time text both measure against the current clock value.
 */
#include "game/handbook_invest/qun_xiong_invest_data.h"

#include <cmath>

#include "config/text/text_tables.h"
#include "game/time/time_util.h"
#include "runtime/status.h"

void QunXiongInvestData::SetActivityCloseTime(std::optional<int64_t> left_time) {
  // With the clock at 1000, 60 seconds left stores 1060; a missing, zero or negative time stores
  // 0.
  close_time_ = left_time && *left_time > 0 ? Status::NowTime + static_cast<double>(*left_time) : 0;
}

bool QunXiongInvestData::IsOpen() const { return GetInvestType() != 0 && close_time_ > Status::NowTime; }

std::string QunXiongInvestData::GetActivityCloseTimeLabByType() const {
  if (close_time_ <= Status::NowTime || !Language::Instance) return "";
  // Part seconds are dropped: 59.9 left is formatted as 59.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::floor(close_time_ - Status::NowTime)));
  return Language::Instance->FormatAt({"KFHDSpecial", "ActivityOpenLab"}, t.day, t.hour, t.min, t.s);
}
