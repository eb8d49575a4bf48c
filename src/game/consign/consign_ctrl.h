#pragma once
#include "game/common/base_controller.h"

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl> {
 public:
  ConsignCtrl();
};
