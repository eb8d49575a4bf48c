#pragma once
// CrossTotemLeftView: the side panel of the cross-server totem scene (server and personal scores).
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CrossTotemLeftView : public XuiBaseView {
 public:
  CrossTotemLeftView();
  ~CrossTotemLeftView() override;
};
