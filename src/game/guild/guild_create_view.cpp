#include "game/guild/guild_create_view.h"

GuildCreateView::GuildCreateView() : XuiBaseView("") {}

GuildCreateView::~GuildCreateView() { DeleteMe(); }
