#include "game/guild/guild_activity_left_view.h"

#include "game/guild/guild_view.h"

GuildActivityLeftView::GuildActivityLeftView() : XuiBaseView(ViewName::GuildActivityLeftView) {}

GuildActivityLeftView::~GuildActivityLeftView() { DeleteMe(); }
