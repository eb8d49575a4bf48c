#pragma once
// FubenYuanshuBattle: the side panel of the Yuanshu battle (place, points, time left).
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class FubenYuanshuBattle : public XuiBaseView {
 public:
  FubenYuanshuBattle();
  ~FubenYuanshuBattle() override;
};
