#pragma once
// GuildRecruitView: the recruiting setting window (no view name; the join request tab opens it).
// For now it opens and closes and draws nothing.
#include "game/common/xui_base_view.h"

class GuildRecruitView : public XuiBaseView {
 public:
  GuildRecruitView();
  ~GuildRecruitView() override;

};
