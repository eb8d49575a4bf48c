#pragma once
// TafangOptView: the tower-defence dungeon's controls in the bottom-right corner (items, start,
// leave). Made on first use by FubenCtrl, without a view name; touches beside its buttons reach
// the scene.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class TafangOptView : public XuiBaseView {
 public:
  TafangOptView();
  ~TafangOptView() override;
};
