#pragma once
// LilianData: the trial ladder as the HUD reads it: its dungeon and the current floor index the
// last trial-ladder information reported (0 before any).
#include <optional>

class LilianData {
 public:
  int GetCurCheckIndex() const { return cur_check_index; }
  bool IsInLilianFuben(std::optional<int> fuben_id) const { return fuben_id && lilian_fuben_id != 0 && *fuben_id == lilian_fuben_id; }

  int cur_check_index = 0;
  int lilian_fuben_id = 0;  // the trial ladder's dungeon, from its table (0 unknown)
};
