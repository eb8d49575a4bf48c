// The guild window's activity tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitActivityView() {}

void GuildView::OnFlushActivityView(const XuiFlushParam&) {}

void GuildView::DeleteActivityView() {}
