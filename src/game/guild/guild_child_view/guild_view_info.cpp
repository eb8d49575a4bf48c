// The guild window's information tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitInfoView() {}

void GuildView::OnFlushInfoView(const XuiFlushParam&) {}

void GuildView::DeleteInfoView() {}

void GuildView::OnClickBtn(int) {}
