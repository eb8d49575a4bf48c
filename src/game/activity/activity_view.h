#pragma once
// ActivityView: the daily activity window under ViewName.Activity, the HUD's special icon row.
// The window of the base for now: it opens and closes and draws nothing; its tabs and lists come
// with the activity windows.
#include "game/common/xui_base_view.h"

class ActivityView : public XuiBaseView {
 public:
  ActivityView();
  ~ActivityView() override;
};
