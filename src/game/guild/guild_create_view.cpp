// The guild creation window: an edit box for the name, the creation cost and the create button.
// The name is sent as typed (the server judges it); an empty name floats a hint and sends
// nothing. The window stays open after sending: the controller closes it when the role's guild
// changes.
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_create_view.h"

#include "config/text/text_tables.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {
}  // namespace

GuildCreateView::GuildCreateView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 22, {0}}};
}

GuildCreateView::~GuildCreateView() { DeleteMe(); }

void GuildCreateView::LoadCallBack(int, int) {
  if (auto* edit = dynamic_cast<EditBox*>(GetWidget("edit_create_name"))) edit->setPlaceHolder(GuildText("InputGuildName"));
  if (auto* cost = dynamic_cast<Label*>(GetWidget("lbl_create_cost"))) {
    const GuildConfigTable* cfg = GuildData::GetGuildCfg();
    cost->setString(cfg ? std::to_string(cfg->global.createYBExchange) : std::string());
  }
  if (Node* btn = GetWidget("btn_create_guild")) XUI::AddClickEventListener(btn, [this] { OnClickCreateGuild(); }, true);
}

void GuildCreateView::OnClickCreateGuild() {
  auto* edit = dynamic_cast<EditBox*>(GetWidget("edit_create_name"));
  const std::string name = edit ? edit->getText() : std::string();
  if (name.empty()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(GuildText("NeedGuildName"));
    return;
  }
  GuildCtrl::CreateGuild(1, name);
}
