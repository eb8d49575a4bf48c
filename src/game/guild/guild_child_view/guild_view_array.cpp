// The guild window's formation tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitArrayView() {}

void GuildView::OnFlushtArrayView(const XuiFlushParam&) {}

void GuildView::DeletetArrayView() {}
