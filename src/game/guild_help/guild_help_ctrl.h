#pragma once
#include "game/common/base_controller.h"

class GuildHelpCtrl : public BaseController, public Singleton<GuildHelpCtrl> {
 public:
  GuildHelpCtrl();
};
