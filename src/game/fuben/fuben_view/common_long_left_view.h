#pragma once
// CommonLongLeftView: the long side panel of the camp war.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CommonLongLeftView : public XuiBaseView {
 public:
  CommonLongLeftView();
  ~CommonLongLeftView() override;
};
