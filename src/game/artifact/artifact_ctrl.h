#pragma once
#include "game/common/base_controller.h"

class ArtifactCtrl : public BaseController, public Singleton<ArtifactCtrl> {
 public:
  ArtifactCtrl();
};
