#pragma once
// GuildCreateView: the guild creation window (no view name; the join list tab opens it, the guild
// controller closes it). It shows its layout row (guild_ui_cfg 22).
#include "game/common/xui_base_view.h"

class GuildCreateView : public XuiBaseView {
 public:
  GuildCreateView();
  ~GuildCreateView() override;

};
