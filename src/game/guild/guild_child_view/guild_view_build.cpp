// The guild window's build tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitBuildView() {}

void GuildView::OnFlushBuildView(const XuiFlushParam&) {}

void GuildView::DeleteBuildView() {}
