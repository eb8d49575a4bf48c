#include "game/myth/myth_data.h"

#include <algorithm>

#include "game/zhan_ling/zhan_ling_ctrl.h"

int MythData::GetSaiJiStage() {
  const int stage = ZhanLingCtrl::Instance ? ZhanLingCtrl::Instance->data->GetSaiJiCount() : 0;
  return stage <= 0 ? 1 : stage;
}

int MythData::GetActSeason() {
  const int s = GetSaiJiStage() % GetSeasonNum();
  return s == 0 ? GetSeasonNum() : s;
}

int MythData::GetActSeasonOpen() {
  const int opened = ZhanLingCtrl::Instance ? ZhanLingCtrl::Instance->data->GetCurSession() : 0;
  return std::clamp(opened, 0, GetSeasonNum());
}
