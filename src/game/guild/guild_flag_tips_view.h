#pragma once
// GuildFlagTipsView: the guild flag's tips popup (no view name; the guild controller opens it). It
// shows its layout row (guild_ui_cfg 21) and fills nothing yet.
#include "game/common/xui_base_view.h"

class GuildFlagTipsView : public XuiBaseView {
 public:
  GuildFlagTipsView();
  ~GuildFlagTipsView() override;

};
