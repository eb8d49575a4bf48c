#pragma once
#include "game/common/base_controller.h"

class SkillCtrl : public BaseController, public Singleton<SkillCtrl> {
 public:
  SkillCtrl();
};
