#include "game/guild/guild_view.h"

#include "game/common/view_def.h"

GuildView::GuildView() : XuiBaseView(ViewName::Guild) {}

GuildView::~GuildView() { DeleteMe(); }
