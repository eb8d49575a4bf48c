#pragma once
// The YueLing tower's model, as far as other features read it: the tower floor the player stands
// on (0 until the tower feature sets it).
#include "base/singleton.h"

class YueLingData : public Singleton<YueLingData> {
 public:
  YueLingData() : Singleton(this, "[YueLingData] Attemp to create a singleton twice !") {}
  int GetCurrTowerFloor() const { return curr_floor_; }
  void SetCurrTowerFloor(int floor) { curr_floor_ = floor; }

 private:
  int curr_floor_ = 0;
};
