// The guild window's guild shop tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitShop() {}

void GuildView::FlushShop(const XuiFlushParam&) {}

void GuildView::ReleaseShop() {}
