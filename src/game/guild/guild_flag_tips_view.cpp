#include "game/guild/guild_flag_tips_view.h"

GuildFlagTipsView::GuildFlagTipsView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"guild_ui_cfg", 21, {0}}};
}

GuildFlagTipsView::~GuildFlagTipsView() { DeleteMe(); }
