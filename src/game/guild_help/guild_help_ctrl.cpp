#include "game/guild_help/guild_help_ctrl.h"

GuildHelpCtrl::GuildHelpCtrl() : Singleton(this, "[GuildHelpCtrl] Attemp to create a singleton twice !") {}
