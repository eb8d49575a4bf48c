// The guild window's join request tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitJoinReqListView() {}

void GuildView::OnFlushJoinReqListView(const XuiFlushParam&) {}

void GuildView::DeleteJoinReqListView() {}
