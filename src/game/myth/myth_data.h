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
};
