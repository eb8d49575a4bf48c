#pragma once
#include "game/common/base_controller.h"

class GuildCtrl : public BaseController, public Singleton<GuildCtrl> {
 public:
  GuildCtrl();
};
