#pragma once
// MountsData: what the mount windows gate on. Ride equipment opens once the ride-hole limits are
// known and reached: the general mount active (its level above 0), the open-server day, and the
// circle and level of the limits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct RideHoleLimit {
  int32_t OpenServerDays = 0;
  std::vector<int32_t> CircleLevels;  // {circle, level}
};

class MountsData {
 public:
  bool IsOpenRideEquip() const;
  // The ride equipment position of the item (its type counted from the armour's, from 1); -1
  // for other items and items without a config.
  static int GetRideEquipPosByItemId(int item_id);

  std::optional<RideHoleLimit> ride_hole;  // empty until the ride-hole table is loaded
  int general_mount_level = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::Mounts, {"mounts_qianghua_view", "mounts_decompose_view"},
                               [this](const std::string&, std::optional<int>) {
                                 return CanShowResult{IsOpenRideEquip(), ""};
                               }};
};
