#pragma once
// ShapeShiftData: whether the transformation window is available, and what the skill bar's
// energy ball shows of the shape-shift skill (its lock, its lock text, its timing record and
// the soul in use). The flags are off until the feature's own state handling sets them; the
// function-opening gate asks IsOpen for its window.
#include <optional>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

// The shape-shift skill's timing, on the server's message clock (GetServerMiniTime): the running
// shift ends at nEndTime, the next use is possible from nNextCanUseTime.
struct IncarnationSoulBsInfo {
  double nEndTime = 0;
  double nNextCanUseTime = 0;
};

namespace ReqISFlag {
inline constexpr int USE_SOUL_SHIFT = 3;
}  // namespace ReqISFlag

class ShapeShiftData {
 public:
  bool IsOpen() const { return is_open; }
  // True once the shape-shift skill is available to the player.
  bool IsSkillLock() const { return skill_available; }
  const std::string& GetLockStr() const { return lock_str; }
  const std::optional<IncarnationSoulBsInfo>& GetIncarnationSoulBsInfo() const { return bs_info; }
  std::optional<int> GetUsingIncarnationSoulIndex() const { return using_index; }

  bool is_open = false;
  bool skill_available = false;
  std::string lock_str;
  std::optional<IncarnationSoulBsInfo> bs_info;
  std::optional<int> using_index;

 private:
  FunOpenCheck fun_open_check_{ViewName::ShapeShiftView, [this] { return IsOpen(); }};
};
