/*
 * Owns the festival model through a public pointer, filled before the constructor body runs.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/spring_festival/spring_festival_data.h"

class SpringFestivalCtrl : public BaseController, public Singleton<SpringFestivalCtrl> {
 public:
  SpringFestivalCtrl();
  std::unique_ptr<SpringFestivalData> data = std::make_unique<SpringFestivalData>();
};
