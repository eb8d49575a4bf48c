#pragma once
// GuildCreateView: the guild creation window (no view name; the join list tab opens it, the guild
// controller closes it). For now it opens and closes and draws nothing.
#include "game/common/xui_base_view.h"

class GuildCreateView : public XuiBaseView {
 public:
  GuildCreateView();
  ~GuildCreateView() override;

};
