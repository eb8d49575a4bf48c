#pragma once
// GuildActivityResultView: the guild boss result window, opened by
// ViewName.GuildActivityResultView. For now it opens and closes and draws nothing.
#include "game/common/xui_base_view.h"

class GuildActivityResultView : public XuiBaseView {
 public:
  GuildActivityResultView();
  ~GuildActivityResultView() override;

};
