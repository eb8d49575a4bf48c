#pragma once
#include "game/common/base_controller.h"

class CollectionCtrl : public BaseController, public Singleton<CollectionCtrl> {
 public:
  CollectionCtrl();
};
