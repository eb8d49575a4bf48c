#pragma once
// DigGoldCtrl: owns the treasure-map dig's model and window. The dig has no message of its own:
// the map is used through the bag, and the HUD follows the server's answer.
#include <memory>

#include "game/common/base_controller.h"
#include "game/dig_gold/dig_gold_data.h"
#include "game/dig_gold/dig_gold_view.h"

class DigGoldCtrl : public BaseController, public Singleton<DigGoldCtrl> {
 public:
  DigGoldCtrl();
  ~DigGoldCtrl() override;
  std::unique_ptr<DigGoldData> data = std::make_unique<DigGoldData>();
  std::unique_ptr<DigGoldView> view = std::make_unique<DigGoldView>();
};
