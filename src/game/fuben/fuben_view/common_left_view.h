#pragma once
// CommonLeftView: the generic side panel the server drives in dungeons and activity scenes; it draws
// the shared side-panel record of the dungeon model. Its layout shows once its nodes have loaded.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CommonLeftView : public XuiBaseView {
 public:
  CommonLeftView();
  ~CommonLeftView() override;
};
