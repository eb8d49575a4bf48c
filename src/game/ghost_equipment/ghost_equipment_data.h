#pragma once
// GhostEquipmentData: the ghost equipment's blood-vessel tab opens at the blood-vessel table's
// level and circle (both 0 while the table is not loaded).
#include <optional>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class GhostEquipmentData {
 public:
  bool GetIsOpenBlood() const;

 private:
  FunOpenCheck fun_open_check_{ViewName::GhostEquipment, {"ghost_equipment_blood"},
                               [this](const std::string&, std::optional<int>) {
                                 return CanShowResult{GetIsOpenBlood(), ""};
                               }};
};
