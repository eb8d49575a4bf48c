// The guild window's add-member tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitAddMemberView() {}

void GuildView::OnFlushAddMemberView(const XuiFlushParam&) {}

void GuildView::DeleteAddMemberView() {}
