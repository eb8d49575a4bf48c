// The guild window's events tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitEventsView() {}

void GuildView::OnFlushEventsView(const XuiFlushParam&) {}

void GuildView::DeleteEventsView() {}
