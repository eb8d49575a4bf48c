#pragma once
// GuildFlagTipsView: the guild flag's tips popup (no view name; the guild controller opens it). For
// now it opens and closes and draws nothing.
#include "game/common/xui_base_view.h"

class GuildFlagTipsView : public XuiBaseView {
 public:
  GuildFlagTipsView();
  ~GuildFlagTipsView() override;

};
