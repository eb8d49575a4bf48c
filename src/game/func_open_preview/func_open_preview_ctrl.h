#pragma once
#include "game/common/base_controller.h"

class FuncOpenPreviewCtrl : public BaseController, public Singleton<FuncOpenPreviewCtrl> {
 public:
  FuncOpenPreviewCtrl();
};
