// The guild window's member tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitMemberView() {}

void GuildView::OnFlushMemberView(const XuiFlushParam&) {}

void GuildView::DeleteMemberView() {}
