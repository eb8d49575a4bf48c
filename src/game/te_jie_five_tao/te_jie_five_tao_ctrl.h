#pragma once
#include <utility>

#include "game/common/base_controller.h"

class TeJieFiveTaoCtrl : public BaseController, public Singleton<TeJieFiveTaoCtrl> {
 public:
  TeJieFiveTaoCtrl();
  // Told first of every one-slot change of the item-equipment list (slot from 0, the item now
  // there, 0 when emptied); the special-ring suits keep nothing of it yet. Counts the calls and
  // keeps the last change.
  void TeJieEquipChange(int slot, int item_id) {
    ++equip_changes;
    last_change = {slot, item_id};
  }
  int equip_changes = 0;
  std::pair<int, int> last_change{-1, 0};
};
