#include "game/guild/guild_activity_pd_view.h"

#include "game/guild/guild_view.h"

GuildActivityPDView::GuildActivityPDView() : XuiBaseView(ViewName::GuildActivityPDView) {}

GuildActivityPDView::~GuildActivityPDView() { DeleteMe(); }
