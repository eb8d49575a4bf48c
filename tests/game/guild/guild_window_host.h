#pragma once
// The guild windows on a headless stage: the item popups' host (message sink, shipped layouts and
// texts, window manager, role, bag) with the server's opening day, the guild model, the boss-team
// controller (its model and window), the boss-team size and a guild boss gate (level 60, day 1).
// Its set-up is compiled once, in guild_window_host.cpp.
#include <memory>

#include "../common_road/item_window_host.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "game/guild/guild_data.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/guild_team/guild_team_data.h"
#include "game/guild_team/guild_team_view.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"

class GuildWindowHost : public ItemWindowHost {
 public:
  static constexpr int64_t kMe = 7001;
  static constexpr int kBossLevel = 60;

  GuildWindowHost();
  ~GuildWindowHost() override;

  GuildData& guild() { return *guild_; }
  GuildTeamCtrl& team_ctrl() { return *team_; }
  GuildTeamData& team() { return *team_->GetData(); }
  GuildTeamView& team_view() { return *team_->GetView(); }
  void SetGuild(int64_t guild_id) { role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, guild_id); }
  void SetLevel(int level) { role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }

  static GuildMemberInfo Member(int64_t role_id, const char* name, int online = 1, int prof = 1, int level = 50);

 private:
  std::unique_ptr<OtherData> other_ = std::make_unique<OtherData>();
  std::unique_ptr<GuildData> guild_;
  std::unique_ptr<GuildTeamCtrl> team_;
};
