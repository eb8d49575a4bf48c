#pragma once
// ExepLeftView: the practice dungeon's wave panel, beside the common side panel.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class ExepLeftView : public XuiBaseView {
 public:
  ExepLeftView();
  ~ExepLeftView() override;
};
