#pragma once
// MythData: the myth tower as the common side panel reads it: the current floor (from the last
// battle result) and the tower's floor rows.
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"

class MythData : public Singleton<MythData> {
 public:
  MythData() : Singleton(this, "[MythData]:Attempt to create singleton twice!") {}
  int GetCurrTowerFloor() const { return curr_floor; }
  // The floor rows (index, awards); none before the table loaded.
  const std::vector<ShenHuaFloorRow>* GetFloorCfg() const { return ShenHuaTowerConfig ? &ShenHuaTowerConfig->floor : nullptr; }
  int curr_floor = 0;
  // The current season, 1 to the number of seasons: the stage modulo the count, 0 read as the
  // last season; 0 while no count is known. The myth feature fills stage and count; tests set them.
  int GetActSeason() const {
    if (season_count <= 0) return 0;
    const int s = season_stage % season_count;
    return s == 0 ? season_count : s;
  }
  int season_stage = 0;
  int season_count = 0;
};
