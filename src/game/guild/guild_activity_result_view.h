#pragma once
// GuildActivityResultView: the guild boss result window, opened by
// ViewName.GuildActivityResultView. It shows its layout row (guild_ui_cfg 27) and fills nothing yet.
#include "game/common/xui_base_view.h"

class GuildActivityResultView : public XuiBaseView {
 public:
  GuildActivityResultView();
  ~GuildActivityResultView() override;

};
