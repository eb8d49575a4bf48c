/*
 * Declares a singleton controller that owns a TurnTablTwoData model, created by the member
 * initializer with the controller.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/turn_table_two/turn_tabl_two_data.h"

class TurnTableTwoCtrl : public BaseController, public Singleton<TurnTableTwoCtrl> {
 public:
  TurnTableTwoCtrl();
  std::unique_ptr<TurnTablTwoData> data = std::make_unique<TurnTablTwoData>();
};
