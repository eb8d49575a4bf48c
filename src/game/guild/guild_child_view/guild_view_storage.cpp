// The guild window's depot tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitStorageView() {}

void GuildView::OnFlushStorageView(const XuiFlushParam&) {}

void GuildView::DeleteStorageView() {}
