#include "game/guild/guild_flag_tips_view.h"

GuildFlagTipsView::GuildFlagTipsView() : XuiBaseView("") {}

GuildFlagTipsView::~GuildFlagTipsView() { DeleteMe(); }
