#pragma once
// GuildRecruitView: the recruiting setting window (no view name; the join request tab opens it).
// It shows its layout row (guild_ui_cfg 23) and fills nothing yet.
#include "game/common/xui_base_view.h"

class GuildRecruitView : public XuiBaseView {
 public:
  GuildRecruitView();
  ~GuildRecruitView() override;

};
