#pragma once
// ShengLiTips: the divine-power picture window (view name ShenLiTip). It shows its layout and
// nothing of its own; a click anywhere closes it. MarsCtrl makes it and opens it (OpenShenLiTip).
#include "game/common/xui_base_view.h"

class ShengLiTips : public XuiBaseView {
 public:
  static constexpr int kLayoutRecord = 8;
  ShengLiTips();
  ~ShengLiTips() override;
};
