#pragma once
// ShenShouBossLeftView: the side panel of the divine-beast boss scenes.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class ShenShouBossLeftView : public XuiBaseView {
 public:
  ShenShouBossLeftView();
  ~ShenShouBossLeftView() override;
};
