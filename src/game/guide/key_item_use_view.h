#pragma once
// KeyItemUseView: the quick-use popup, which offers to use an item that has just entered the bag. The window is registered under its view name; its
// content comes with the new-item popups.
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class KeyItemUseView : public XuiBaseView {
 public:
  KeyItemUseView() : XuiBaseView(ViewName::ItemUse) {}
  // While a guide runs the popup stands behind the other windows (false); it comes back on top
  // when the guide ends (true).
  void SetView2Top(bool top) { is_top = top; }
  bool is_top = true;
};
