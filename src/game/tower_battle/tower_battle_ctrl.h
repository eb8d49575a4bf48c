/*
 * Owns the tower's model and lends it by reference; the reference must not be kept beyond the
 * controller's life.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/tower_battle/tower_battle_data.h"

class TowerBattleCtrl : public BaseController, public Singleton<TowerBattleCtrl> {
 public:
  TowerBattleCtrl();
  TowerBattleData& GetData() { return *data_; }

 private:
  std::unique_ptr<TowerBattleData> data_ = std::make_unique<TowerBattleData>();
};
