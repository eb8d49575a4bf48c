#pragma once
#include "game/common/base_controller.h"

class Scene : public BaseController, public Singleton<Scene> {
 public:
  Scene();
};
