#pragma once
// MountEquipFBView: the dice board of the mount-equipment dungeon.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class MountEquipFBView : public XuiBaseView {
 public:
  MountEquipFBView();
  ~MountEquipFBView() override;
};
