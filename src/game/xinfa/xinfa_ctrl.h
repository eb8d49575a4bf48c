#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/xinfa/xinfa_data.h"

class XinfaCtrl : public BaseController, public Singleton<XinfaCtrl> {
 public:
  XinfaCtrl();
  // Told after every change of the item-equipment list (whole or one slot); the heart-method
  // equipment has nothing to redraw from it yet. Counts the calls.
  void UpdateXFEquip() { ++xf_equip_updates; }
  int xf_equip_updates = 0;
  std::unique_ptr<XinfaData> data = std::make_unique<XinfaData>();
};
