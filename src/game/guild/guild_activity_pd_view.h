#pragma once
// GuildActivityPDView: the pao-dian side panel under ViewName.GuildActivityPDView. It shows its
// layout row (guild_ui_cfg 28) and fills nothing yet; RefreshView counts its calls.
#include "game/common/xui_base_view.h"

class GuildActivityPDView : public XuiBaseView {
 public:
  GuildActivityPDView();
  ~GuildActivityPDView() override;

  void RefreshView() { ++refresh_count; }
  int refresh_count = 0;
};
