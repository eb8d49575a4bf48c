#include "game/guild/guild_create_view.h"

GuildCreateView::GuildCreateView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 22, {0}}};
}

GuildCreateView::~GuildCreateView() { DeleteMe(); }
