#pragma once
// VipBossFailIcon of the tuning values (scripts/config/config_other): the shortcut icons of the
// VIP boss dungeon's fail screen, in their order. Read with the tuning values; kept beside them
// so that only its readers include it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

struct VipBossFailIconRow {
  std::string view_name;
  int32_t view_index = 0;
  std::string res;  // the icon is "res/xui/mainui/icon_<res>.png"
  FIELDS(view_name, view_index, res)
};

// The rows as the tuning values last loaded them; empty before.
const std::vector<VipBossFailIconRow>& VipBossFailIcon();
// Replaces them (the tuning values' load, and tests).
void SetVipBossFailIcon(std::vector<VipBossFailIconRow> rows);
