#include "game/guild/guild_activity_result_view.h"

#include "game/guild/guild_view.h"

GuildActivityResultView::GuildActivityResultView() : XuiBaseView(ViewName::GuildActivityResultView) {}

GuildActivityResultView::~GuildActivityResultView() { DeleteMe(); }
