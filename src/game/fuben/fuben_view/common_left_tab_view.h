#pragma once
// CommonLeftTabView: the tabbed side panel of the god-demon dungeon, the creator battle and the
// cross-server tower scene. Its layout shows once its nodes have loaded.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CommonLeftTabView : public XuiBaseView {
 public:
  CommonLeftTabView();
  ~CommonLeftTabView() override;
};
