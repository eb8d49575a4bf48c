#pragma once
// GuildActivityPDView: the pao-dian side panel under ViewName.GuildActivityPDView. For now it opens
// and closes and draws nothing; RefreshView counts its calls.
#include "game/common/xui_base_view.h"

class GuildActivityPDView : public XuiBaseView {
 public:
  GuildActivityPDView();
  ~GuildActivityPDView() override;

  void RefreshView() { ++refresh_count; }
  int refresh_count = 0;
};
