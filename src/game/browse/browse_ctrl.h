#pragma once
#include "game/common/base_controller.h"

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  BrowseCtrl();
};
