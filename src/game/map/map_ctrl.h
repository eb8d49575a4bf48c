#pragma once
#include "game/common/base_controller.h"

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
};
