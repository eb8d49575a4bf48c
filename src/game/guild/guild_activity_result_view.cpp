#include "game/guild/guild_activity_result_view.h"

#include "game/guild/guild_view.h"

GuildActivityResultView::GuildActivityResultView() : XuiBaseView(ViewName::GuildActivityResultView) {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 27, {0}}};
}

GuildActivityResultView::~GuildActivityResultView() { DeleteMe(); }
