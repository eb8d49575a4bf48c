#pragma once
// ZhuanShengLeftView: the side panel of the rebirth boss scenes.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class ZhuanShengLeftView : public XuiBaseView {
 public:
  ZhuanShengLeftView();
  ~ZhuanShengLeftView() override;
};
