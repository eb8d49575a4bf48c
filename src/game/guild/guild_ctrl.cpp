#include "game/guild/guild_ctrl.h"

GuildCtrl::GuildCtrl() : Singleton(this, "[GuildCtrl]:Attempt to create singleton twice!") {}
