#pragma once
#include "game/common/base_controller.h"

class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl> {
 public:
  FuhuoCtrl();
};
