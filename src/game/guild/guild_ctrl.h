#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/guild/guild_data.h"

class GuildCtrl : public BaseController, public Singleton<GuildCtrl> {
 public:
  GuildCtrl();
  std::unique_ptr<GuildData> data = std::make_unique<GuildData>();
};
