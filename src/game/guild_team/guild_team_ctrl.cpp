#include "game/guild_team/guild_team_ctrl.h"

GuildTeamCtrl::GuildTeamCtrl() : Singleton(this, "[GuildTeamCtrl] Attemp to create a singleton twice !") {}
