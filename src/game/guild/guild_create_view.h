#pragma once
// GuildCreateView: the guild creation window (no view name; the join list tab opens it, the guild
// controller closes it when the role's guild changes). Its layout row is guild_ui_cfg 22.
#include "game/common/xui_base_view.h"

class GuildCreateView : public XuiBaseView {
 public:
  GuildCreateView();
  ~GuildCreateView() override;

  void LoadCallBack(int index, int loaded_times) override;
  // Sends the name as typed with cost type 1, or floats the hint for an empty name.
  void OnClickCreateGuild();
};
