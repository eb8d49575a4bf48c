#pragma once
#include "game/common/base_controller.h"

class GodDomainTemporalCtrl : public BaseController, public Singleton<GodDomainTemporalCtrl> {
 public:
  GodDomainTemporalCtrl();
};
