#pragma once
#include "game/common/base_controller.h"

class LegendRoadCtrl : public BaseController, public Singleton<LegendRoadCtrl> {
 public:
  LegendRoadCtrl();
};
