#pragma once
#include "game/common/base_controller.h"

class SecretCollectionCtrl : public BaseController, public Singleton<SecretCollectionCtrl> {
 public:
  SecretCollectionCtrl();
};
