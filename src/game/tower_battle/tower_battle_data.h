#pragma once
// The tower's model, as far as other features read it: the highest tower floor the player has
// passed (0 until the tower feature sets it).
#include "base/singleton.h"

class TowerBattleData : public Singleton<TowerBattleData> {
 public:
  TowerBattleData() : Singleton(this, "[TowerBattleData] Attemp to create a singleton twice !") {}
  int GetMaxTowerFloor() const { return max_floor_; }
  void SetMaxTowerFloor(int floor) { max_floor_ = floor; }

 private:
  int max_floor_ = 0;
};
