#include "game/guild/guild_recruit_view.h"

GuildRecruitView::GuildRecruitView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 23, {0}}};
}

GuildRecruitView::~GuildRecruitView() { DeleteMe(); }
