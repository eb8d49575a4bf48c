/*
 * Fills the flag tips anew each time the window is shown and keeps no state of its own. The level
 * read from the guild model picks one configuration row, and that row supplies both attribute
 * texts.
 */
#include "game/guild/guild_flag_tips_view.h"

#include "config/server/guild_tables.h"
#include "game/common/role_attr_format.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"

using namespace guild_page;

GuildFlagTipsView::GuildFlagTipsView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"guild_ui_cfg", 21, {0}}};
}

GuildFlagTipsView::~GuildFlagTipsView() { DeleteMe(); }

void GuildFlagTipsView::ShowIndexCallBack(int) {
  const int32_t level = GuildData::Instance ? GuildData::Instance->GetGuildFlagLevel() : 0;
  SetLabel(GetWidget("lbl_flag_tips_level"), GuildFormat("FlagTipsTitle", static_cast<int64_t>(level)));
  SetRich(GetWidget("rich_flag_tips_content"), GuildText("FlagTipsContent"));
  // Without a row both attribute texts are set to empty, so nothing from an earlier showing
  // remains.
  const GuildFlagBufRow* row = GuildData::GetGuildFlagCfg(level);
  // The upper field takes nextAttrs and the lower one attrs.
  SetRich(GetWidget("rich_flag_attr1"),
          row ? RoleAttrFormat::FormatAttrContent(RoleAttrFormat::ToAttrListF(row->nextAttrs)) : std::string());
  SetRich(GetWidget("rich_flag_attr2"),
          row ? RoleAttrFormat::FormatAttrContent(RoleAttrFormat::ToAttrListF(row->attrs)) : std::string());
}
