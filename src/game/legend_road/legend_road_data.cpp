#include "game/legend_road/legend_road_data.h"

#include <algorithm>

#include "config/core/config_global.h"
#include "runtime/models/other_data.h"

int LegendRoadData::GetCurChapter() const {
  const int count = static_cast<int>(reward_taken.size());
  int passed = 0;
  while (passed < count && (reward_taken[passed] || (passed + 1 == kProfChapter && has_profession))) ++passed;
  return std::max(1, std::min(passed + 1, count));
}

bool LegendRoadData::IsShowFive() const {
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return days >= Config.LegendRoadFiveOpenDay;
}

bool LegendRoadData::IsOpen() const {
  if (!icon_open) return false;
  for (int i = 0; i < static_cast<int>(reward_taken.size()); ++i)
    if (i + 1 != kProfChapter && !reward_taken[i]) return true;
  return false;
}
