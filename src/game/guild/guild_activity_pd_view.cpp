#include "game/guild/guild_activity_pd_view.h"

#include "game/guild/guild_view.h"

GuildActivityPDView::GuildActivityPDView() : XuiBaseView(ViewName::GuildActivityPDView) {
  texture_path_list = {"res/xui/guild.png", "res/xui/fuben_left.png"};
  isAdaptNotch = true;
  config_tab = {{"guild_ui_cfg", 28, {0}}};
}

GuildActivityPDView::~GuildActivityPDView() { DeleteMe(); }
