#pragma once
// GuildActivityLeftView: the guild boss side panel under ViewName.GuildActivityLeftView. It shows its
// layout row (guild_ui_cfg 26) and fills nothing yet; RefreshView (ranking kind) records the kinds it was asked to
// redraw.
#include <cstdint>
#include <vector>

#include "game/common/xui_base_view.h"

class GuildActivityLeftView : public XuiBaseView {
 public:
  GuildActivityLeftView();
  ~GuildActivityLeftView() override;

  void RefreshView(int32_t n_type) { refreshed.push_back(n_type); }
  std::vector<int32_t> refreshed;
};
