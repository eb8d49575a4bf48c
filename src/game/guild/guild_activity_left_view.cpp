#include "game/guild/guild_activity_left_view.h"

#include "game/guild/guild_view.h"

GuildActivityLeftView::GuildActivityLeftView() : XuiBaseView(ViewName::GuildActivityLeftView) {
  texture_path_list = {"res/xui/guild.png"};
  isAdaptNotch = true;
  config_tab = {{"guild_ui_cfg", 26, {0}}};
}

GuildActivityLeftView::~GuildActivityLeftView() { DeleteMe(); }
