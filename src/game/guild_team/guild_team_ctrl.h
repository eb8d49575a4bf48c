#pragma once
#include "game/common/base_controller.h"

class GuildTeamCtrl : public BaseController, public Singleton<GuildTeamCtrl> {
 public:
  GuildTeamCtrl();
};
