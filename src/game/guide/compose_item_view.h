#pragma once
// ComposeItemView: the compose popup, which offers a compose that a new item makes possible. The window is registered under its view name; its
// content comes with the new-item popups.
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class ComposeItemView : public XuiBaseView {
 public:
  ComposeItemView() : XuiBaseView(ViewName::ComposeEquip) {}
};
