/*
 * Creates the lucky-draw model with the controller and keeps it private; readers use the model's
 * own singleton.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/super_lucky_star/super_lucky_star_data.h"

class SuperLuckyStarCtrl : public BaseController, public Singleton<SuperLuckyStarCtrl> {
 public:
  SuperLuckyStarCtrl();
  ~SuperLuckyStarCtrl() override;

 private:
  std::unique_ptr<SuperLuckyStarData> data_ = std::make_unique<SuperLuckyStarData>();
};
