/*
 * Declares a singleton controller that owns its data model, which is built before the constructor
 * body runs.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/turn_table_three/turn_table_three_data.h"

class TurnTableThreeCtrl : public BaseController, public Singleton<TurnTableThreeCtrl> {
 public:
  TurnTableThreeCtrl();
  std::unique_ptr<TurnTableThreeData> data = std::make_unique<TurnTableThreeData>();
};
