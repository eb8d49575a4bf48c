#pragma once
#include "game/common/base_controller.h"

class MergeServerCtrl : public BaseController, public Singleton<MergeServerCtrl> {
 public:
  MergeServerCtrl();
};
