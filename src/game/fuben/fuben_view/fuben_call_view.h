#pragma once
// FuBenCallView: the companion summon button of the dungeons.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class FuBenCallView : public XuiBaseView {
 public:
  FuBenCallView();
  ~FuBenCallView() override;
};
