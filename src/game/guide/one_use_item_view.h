#pragma once
// SpecialUseItem: the popup that offers the one particular use of a new item. The window is
// registered under its view name; its content comes with the new-item popups.
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class SpecialUseItem : public XuiBaseView {
 public:
  SpecialUseItem() : XuiBaseView(ViewName::SpecialUseItem) {}
};
