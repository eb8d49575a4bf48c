#pragma once
// The YueLing tower's model, as far as other features read it: the tower floor the player has
// reached (0 until the server's tower message, YueLingCtrl) and the tower's floor rows.
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"

class YueLingData : public Singleton<YueLingData> {
 public:
  YueLingData() : Singleton(this, "[YueLingData] Attemp to create a singleton twice !") {}
  int GetCurrTowerFloor() const { return curr_floor_; }
  void SetCurrTowerFloor(int floor) { curr_floor_ = floor; }
  // The floor rows (index, awards) of YueMoTowerConfig; none before the table loaded.
  const std::vector<ShenHuaFloorRow>* GetFloorCfg() const {
    return YueMoTowerConfig ? &YueMoTowerConfig->floor : nullptr;
  }

 private:
  int curr_floor_ = 0;
};
