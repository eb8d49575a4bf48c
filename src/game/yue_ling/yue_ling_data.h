#pragma once
// The YueLing tower's model, as far as other features read it: the tower floor the player has
// reached (0 until the server's tower message, YueLingCtrl) and the tower's floor rows.
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"

// Which ladder's fight the shared stage pass window reports: the experience trial, the
// moon-spirit tower or the myth tower. The winner's controller sets it before opening the window.
enum class PassState { NONE = 0, LILIAN = 1, YUELING = 2, SHENHUA = 3 };

class YueLingData : public Singleton<YueLingData> {
 public:
  YueLingData() : Singleton(this, "[YueLingData] Attemp to create a singleton twice !") {}
  int GetCurrTowerFloor() const { return curr_floor_; }
  void SetCurrTowerFloor(int floor) { curr_floor_ = floor; }
  // The floor rows (index, awards) of YueMoTowerConfig; none before the table loaded.
  const std::vector<ShenHuaFloorRow>* GetFloorCfg() const {
    return YueMoTowerConfig ? &YueMoTowerConfig->floor : nullptr;
  }
  // The number of floor rows (the top floor); 0 before the table loaded.
  int GetMaxTowerFloor() const { return YueMoTowerConfig ? static_cast<int>(YueMoTowerConfig->floor.size()) : 0; }
  void SetPassState(PassState state) { pass_state_ = state; }
  PassState GetPassState() const { return pass_state_; }

 private:
  int curr_floor_ = 0;
  PassState pass_state_ = PassState::NONE;
};
