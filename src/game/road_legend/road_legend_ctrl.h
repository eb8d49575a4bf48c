/*
 * Declares a singleton controller that adds no state to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class RoadLegendCtrl : public BaseController, public Singleton<RoadLegendCtrl> {
 public:
  RoadLegendCtrl();
};
