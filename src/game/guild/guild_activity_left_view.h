#pragma once
// GuildActivityLeftView: the guild boss side panel under ViewName.GuildActivityLeftView. For now it
// opens and closes and draws nothing; RefreshView (ranking kind) records the kinds it was asked to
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
