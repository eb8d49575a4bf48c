#include "game/guild/guild_recruit_view.h"

GuildRecruitView::GuildRecruitView() : XuiBaseView("") {}

GuildRecruitView::~GuildRecruitView() { DeleteMe(); }
