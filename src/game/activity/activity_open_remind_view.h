#pragma once
// ActivityOpenRemindView: the panel that reminds of an activity about to open, under
// ViewName.ActOpenRemind. The window of the base for now: it opens and closes and draws nothing.
#include "game/common/xui_base_view.h"

class ActivityOpenRemindView : public XuiBaseView {
 public:
  ActivityOpenRemindView();
  ~ActivityOpenRemindView() override;
};
