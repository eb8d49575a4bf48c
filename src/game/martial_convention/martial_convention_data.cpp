#include "game/martial_convention/martial_convention_data.h"

#include "config/server/cross_king_battle_tables.h"
#include "game/time/time_ctrl.h"

bool MartialConventionData::IsInMatchTime() {
  const auto cfg = Cross1V1EliminateConfig.get();
  if (!cfg || cfg->openTime.size() < 2 || cfg->closeTime.size() < 2) return false;
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  const int minute = now.hour * 60 + now.minute;
  const int open = cfg->openTime[0] * 60 + cfg->openTime[1];
  const int close = cfg->closeTime[0] * 60 + cfg->closeTime[1];
  return open <= minute && minute < close;
}
