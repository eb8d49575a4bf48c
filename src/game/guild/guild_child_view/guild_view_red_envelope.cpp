// The guild window's red envelope tab: its build, "all" redraw and release. The tab draws what
// its layout rows hold until its page fills these.
#include "game/guild/guild_view.h"

void GuildView::InitRobRedEnvelopeView() {}

void GuildView::OnFlushRobRedEnvelopeView(const XuiFlushParam&) {}

void GuildView::DeleteRobRedEnvelopeView() {}
