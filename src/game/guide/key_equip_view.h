#pragma once
// KeyEquipView: the quick-equip popup, which offers a better item that has just entered the bag. The window is registered under its view name; its
// content comes with the new-item popups.
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class KeyEquipView : public XuiBaseView {
 public:
  KeyEquipView() : XuiBaseView(ViewName::KeyEquip) {}
  // While a guide runs the popup stands behind the other windows (false); it comes back on top
  // when the guide ends (true).
  void SetView2Top(bool top) { is_top = top; }
  bool is_top = true;
};
