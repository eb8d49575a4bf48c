#pragma once
// BabyHomeFeedView: the baby-home field's strip of animals across the lower middle of the screen.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class BabyHomeFeedView : public XuiBaseView {
 public:
  BabyHomeFeedView();
  ~BabyHomeFeedView() override;
};
