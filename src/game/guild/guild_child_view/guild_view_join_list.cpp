// The guild window's join list tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitJoinListView() {}

void GuildView::OnFlushJoinListView(const XuiFlushParam&) {}

void GuildView::DeleteJoinListView() {}
