// The guild window's guild list tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitListView() {}

void GuildView::OnFlushListView(const XuiFlushParam&) {}

void GuildView::DeleteListView() {}
